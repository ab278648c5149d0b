# settings file, file locations, failure log
set(GRAVOK_FILES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AtomicWrite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorLog.cpp
)
target_sources(gravok_platform PRIVATE ${GRAVOK_FILES_SOURCES})
if(GRAVOK_FUZZ)
  # Coverage feedback for the fuzz targets, on the file code only.
  set_source_files_properties(${GRAVOK_FILES_SOURCES} PROPERTIES
    COMPILE_OPTIONS "-fsanitize=fuzzer-no-link,address")
endif()

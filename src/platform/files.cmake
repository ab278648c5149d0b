# settings file, file locations, failure log
target_sources(gravok_platform PRIVATE
  AtomicWrite.cpp
  FileLock.cpp
  ErrorLog.cpp
  IniDocument.cpp
  IniFile.cpp
  IniKey.cpp
  MoveFile.cpp
  Paths.cpp
)

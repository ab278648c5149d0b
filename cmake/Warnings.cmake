# Warnings as errors for our own targets. Call gravok_warnings(target).
function(gravok_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

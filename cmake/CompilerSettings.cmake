# Warnings for our own code, and the sanitizers of the native build.
option(VX_SANITIZE "Build the native code with AddressSanitizer and UBSan" ON)
option(VX_FUZZ "Build libFuzzer targets (needs clang)" ON)
option(VX_BENCHMARKS "Build the Google Benchmark programs (native, optimised)" OFF)

set(VX_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(WIN32)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  set(VX_FUZZ OFF)
else()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(VX_FUZZ OFF)
  endif()
  if(VX_SANITIZE)
    set(VX_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    # The fuzz targets link the same libraries, so those carry the
    # coverage instrumentation libFuzzer needs.
    if(VX_FUZZ)
      list(APPEND VX_SAN_FLAGS -fsanitize=fuzzer-no-link)
    endif()
    add_compile_options(${VX_SAN_FLAGS})
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

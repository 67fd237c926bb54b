# Helpers that give every library, test and fuzz target the same settings.

# vx_library(NAME <sources...>): a static library of our own code.
function(vx_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VX_WARNINGS})
endfunction()

# vx_test(NAME [SERIAL] SOURCES <files...> LIBS <libs...>): a GoogleTest
# executable whose cases CTest lists and runs one by one, each in a process
# of its own (under Wine in the Windows build), so a failure names its case.
# The cases are asked of the executable when CTest runs, not at build time,
# so the Windows build never starts Wine while it builds. SERIAL: no other
# test runs meanwhile (tests that drive real windows and need the focus).
function(vx_test name)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  target_compile_options(${name} PRIVATE ${VX_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set(properties)
  if(T_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
endfunction()

# vx_fuzz(NAME SOURCE <file> LIBS <libs...>): a libFuzzer target, plus a short
# CTest run over its seed corpus (tests/fuzz/corpus/NAME).
function(vx_fuzz name)
  if(NOT VX_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "SOURCE" "LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCE})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(seeds ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
  set(work ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}> -DSEEDS=${seeds} -DWORK=${work}
            -DSECONDS=$ENV{VX_FUZZ_SECONDS} -P ${PROJECT_SOURCE_DIR}/cmake/RunFuzzer.cmake)
endfunction()

# vx_benchmark(NAME SOURCES <files...> LIBS <libs...>): a Google Benchmark
# executable, built only in the optimised native "bench" configuration and run
# by scripts/bench.sh (speed is measured there, never by a test).
function(vx_benchmark name)
  if(WIN32 OR NOT VX_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# vx_portable_library(NAME <sources...>): a library of portable code (no
# windows.h). Every one of them is linked into the portable tests, the fuzz
# targets and the benchmarks.
function(vx_portable_library name)
  vx_library(${name} ${ARGN})
  target_link_libraries(${name} PUBLIC vx_portable)
  set_property(GLOBAL APPEND PROPERTY VX_PORTABLE_LIBS ${name})
endfunction()

# vx_tool(NAME SOURCES <files...> LIBS <libs...>): a command-line tool, built
# natively and for Windows, landing in <build>/bin.
function(vx_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  target_compile_options(${name} PRIVATE ${VX_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

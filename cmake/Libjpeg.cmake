# vx::jpeg, the JPEG library: Debian's libjpeg62-turbo in the native build, a
# static libjpeg cross-built from Debian's libjpeg-turbo source for Windows.
function(vx_add_libjpeg)
  if(NOT WIN32)
    find_package(JPEG REQUIRED)
    add_library(vx::jpeg INTERFACE IMPORTED GLOBAL)
    target_link_libraries(vx::jpeg INTERFACE JPEG::JPEG)
    return()
  endif()

  if(NOT VX_MINGW_TRIPLE)
    message(FATAL_ERROR "Windows builds need one of the toolchain files in cmake/ (VX_MINGW_TRIPLE is not set)")
  endif()
  set(VX_DEPS_DIR ${PROJECT_SOURCE_DIR}/build/deps CACHE PATH "Where third-party libraries for Windows are built")
  set(prefix ${VX_DEPS_DIR}/${VX_MINGW_TRIPLE})
  if(NOT EXISTS ${prefix}/lib/libjpeg.a)
    message(STATUS "Building libjpeg for ${VX_MINGW_TRIPLE} in ${prefix}")
    execute_process(
      COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/build-libjpeg.sh ${VX_MINGW_TRIPLE} ${prefix}
      RESULT_VARIABLE rc
      OUTPUT_VARIABLE output
      ERROR_VARIABLE output)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "Building libjpeg for ${VX_MINGW_TRIPLE} failed:\n${output}")
    endif()
  endif()

  add_library(vx::jpeg STATIC IMPORTED GLOBAL)
  set_target_properties(vx::jpeg PROPERTIES
    IMPORTED_LOCATION ${prefix}/lib/libjpeg.a
    INTERFACE_INCLUDE_DIRECTORIES ${prefix}/include)
endfunction()

vx_add_libjpeg()

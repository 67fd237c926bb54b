# Our skins and the program's pictures are drawn at build time by
# tools/skin-painter:
#   target "skins"
#     <build>/skins/mxskin30.skn, SkinItem0.skn ... SkinItem11.skn
#     <build>/bin/mxskin30.skn   the default skin, beside the program, which
#                                looks for it in the folder it is started in
#     The main window's form takes the stored skins of its skin store from
#     <build>/skins (VX_SKIN_DIR).
#   target "program-art"
#     <build>/art (VX_ART_DIR): splash.bmp, about.bmp, about.jpg,
#     vaultrix.ico, the tool-bar icons tool-password.bmp, tool-information.bmp, tool-help.bmp,
#     tool-close.bmp, the four as one strip toolbar.bmp, the splash window's
#     outline splash.shape (a "FormShape" stream), and art.png showing them all.
#
# A cross build cannot run the painter it builds for Windows, so it builds a
# second painter for the build machine first: a native configure of this same
# tree in <build>/host-tools (no sanitizers, optimised), of which only the
# painter's target is built.
set(VX_SKIN_DIR ${CMAKE_BINARY_DIR}/skins)
set(VX_STORED_SKIN_COUNT 12)

if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  # The toolchain file may hide the build machine's programs from find_program.
  find_program(VX_HOST_CC NAMES clang cc gcc NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  find_program(VX_HOST_CXX NAMES clang++ c++ g++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(VX_HOST_JOBS 2 CACHE STRING "Parallel jobs of the build-machine tool build")
  # build.sh points the Windows builds at one shared folder, so the painter
  # is built once for both.
  set(VX_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools CACHE PATH "Build folder of the build-machine tools")
  set(host_dir ${VX_HOST_TOOLS_DIR})
  set(VX_SKIN_PAINTER ${host_dir}/bin/skin-painter)
  ExternalProject_Add(host_skin_painter
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=${VX_HOST_CC} -DCMAKE_CXX_COMPILER=${VX_HOST_CXX}
               -DVX_SANITIZE=OFF -DVX_FUZZ=OFF -DVX_BENCHMARKS=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_dir} --target skin-painter -j ${VX_HOST_JOBS}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${VX_SKIN_PAINTER}
    INSTALL_COMMAND "")
  set(painter_depends host_skin_painter ${VX_SKIN_PAINTER})
else()
  set(VX_SKIN_PAINTER $<TARGET_FILE:skin-painter>)
  set(painter_depends skin-painter)
endif()

set(skin_files ${VX_SKIN_DIR}/mxskin30.skn)
math(EXPR last "${VX_STORED_SKIN_COUNT} - 1")
foreach(i RANGE ${last})
  list(APPEND skin_files ${VX_SKIN_DIR}/SkinItem${i}.skn)
endforeach()

add_custom_command(
  OUTPUT ${skin_files} ${CMAKE_BINARY_DIR}/bin/mxskin30.skn
  COMMAND ${VX_SKIN_PAINTER} paint ${VX_SKIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${VX_SKIN_DIR}/mxskin30.skn ${CMAKE_BINARY_DIR}/bin/mxskin30.skn
  DEPENDS ${painter_depends}
  COMMENT "Painting our skins into ${VX_SKIN_DIR}"
  VERBATIM)
add_custom_target(skins ALL DEPENDS ${skin_files} ${CMAKE_BINARY_DIR}/bin/mxskin30.skn)

set(VX_ART_DIR ${CMAKE_BINARY_DIR}/art)
set(art_files)
foreach(name splash.bmp about.bmp about.jpg vaultrix.ico
             tool-password.bmp tool-information.bmp tool-help.bmp tool-close.bmp toolbar.bmp
             splash.shape art.png)
  list(APPEND art_files ${VX_ART_DIR}/${name})
endforeach()
add_custom_command(
  OUTPUT ${art_files}
  COMMAND ${VX_SKIN_PAINTER} art ${VX_ART_DIR}
  DEPENDS ${painter_depends}
  COMMENT "Painting the program's pictures into ${VX_ART_DIR}"
  VERBATIM)
add_custom_target(program-art ALL DEPENDS ${art_files})

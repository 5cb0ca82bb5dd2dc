# cmake -DBUILD_DIR=<build tree> -DSOURCE_DIR=<source tree> -DSTAGE_DIR=<scratch> -P check_install.cmake
#
# Installs BUILD_DIR below STAGE_DIR and checks that the program, its menu
# entry and its icons are where a desktop looks for them, and nothing else.
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR SOURCE_DIR STAGE_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()

set(prefix /opt/greedy-algorithmus)
set(root ${STAGE_DIR}${prefix})
file(REMOVE_RECURSE ${STAGE_DIR})

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

set(icon_sizes 32 64 256)
set(expected
  bin/greedy-algorithmus
  share/applications/greedy-algorithmus.desktop)
foreach(size ${icon_sizes})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/greedy-algorithmus.png)
endforeach()

# Anything outside the prefix, a test binary or a library is as wrong as a
# missing file.
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
foreach(f ${found})
  string(REGEX REPLACE "^${prefix}/" "" rel "/${f}")
  if(NOT rel IN_LIST expected)
    fail("unexpected file /${f}")
  endif()
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${root}/${f})
    fail("missing ${prefix}/${f}")
  endif()
endforeach()

if(EXISTS ${root}/bin/greedy-algorithmus)
  execute_process(COMMAND test -x ${root}/bin/greedy-algorithmus RESULT_VARIABLE not_executable)
  if(not_executable)
    fail("bin/greedy-algorithmus is not executable")
  endif()
endif()

# The menu entry must name the installed program and icon, or the desktop
# shows a dead entry or a blank icon.
set(entry ${root}/share/applications/greedy-algorithmus.desktop)
if(EXISTS ${entry})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                          ${SOURCE_DIR}/data/greedy-algorithmus.desktop ${entry}
                  RESULT_VARIABLE differs)
  if(differs)
    fail("installed desktop entry differs from data/greedy-algorithmus.desktop")
  endif()
  file(STRINGS ${entry} exec_line REGEX "^Exec=")
  file(STRINGS ${entry} icon_line REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec_line}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
  if(NOT EXISTS ${root}/bin/${exec})
    fail("desktop entry runs '${exec}', which is not in bin/")
  endif()
  foreach(size ${icon_sizes})
    if(NOT EXISTS ${root}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
      fail("desktop entry names icon '${icon}', not installed at ${size}x${size}")
    endif()
  endforeach()
endif()

# The theme picks an icon by its directory, so the picture must really have
# that size: width and height are the big-endian words at bytes 16 and 20.
foreach(size ${icon_sizes})
  set(png ${root}/share/icons/hicolor/${size}x${size}/apps/greedy-algorithmus.png)
  if(NOT EXISTS ${png})
    continue()
  endif()
  file(READ ${png} head LIMIT 24 HEX)
  string(LENGTH "${head}" head_length)
  if(head_length LESS 48)
    fail("${size}x${size} icon is not a PNG")
    continue()
  endif()
  string(SUBSTRING "${head}" 0 16 magic)
  string(SUBSTRING "${head}" 32 8 width_hex)
  string(SUBSTRING "${head}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT magic STREQUAL "89504e470d0a1a0a")
    fail("${size}x${size} icon is not a PNG")
  elseif(NOT width EQUAL size OR NOT height EQUAL size)
    fail("${size}x${size} icon is ${width}x${height}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Install layout under ${prefix}:\n${failures}")
endif()
message(STATUS "Installed as expected under ${prefix}: ${expected}")

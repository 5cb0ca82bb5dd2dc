# cmake -DBUILD_DIR=<build tree> -DSOURCE_DIR=<source tree> -DSTAGE_DIR=<scratch>
#       -DAPP_ID=<id> -DPROGRAM=<name> -DVERSION=<x.y> -DICON_SIZES=<a,b,...> -P check_install.cmake
#
# Installs BUILD_DIR below STAGE_DIR and checks that the program, its menu
# entry, its AppStream entry, its icons and its documents are where a
# desktop, a software centre and man look for them, all under the one
# application id, and nothing else.
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR SOURCE_DIR STAGE_DIR APP_ID PROGRAM VERSION ICON_SIZES)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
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

set(icon_sizes ${ICON_SIZES})
set(desktop_file share/applications/${APP_ID}.desktop)
set(metainfo_file share/metainfo/${APP_ID}.metainfo.xml)
set(compressed share/man/man1/${PROGRAM}.1.gz share/doc/${PROGRAM}/changelog.gz)
set(expected
  bin/${PROGRAM}
  ${desktop_file}
  ${metainfo_file}
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  ${compressed}
  share/doc/${PROGRAM}/copyright)
foreach(size ${icon_sizes})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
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

if(EXISTS ${root}/bin/${PROGRAM})
  execute_process(COMMAND test -x ${root}/bin/${PROGRAM} RESULT_VARIABLE not_executable)
  if(not_executable)
    fail("bin/${PROGRAM} is not executable")
  endif()
endif()

# The menu entry must name the installed program and icon, or the desktop
# shows a dead entry or a blank icon.
set(entry ${root}/${desktop_file})
if(EXISTS ${entry})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                          ${SOURCE_DIR}/data/${APP_ID}.desktop ${entry}
                  RESULT_VARIABLE differs)
  if(differs)
    fail("installed desktop entry differs from data/${APP_ID}.desktop")
  endif()
  file(STRINGS ${entry} exec_line REGEX "^Exec=")
  file(STRINGS ${entry} icon_line REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec_line}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
  if(NOT EXISTS ${root}/bin/${exec})
    fail("desktop entry runs '${exec}', which is not in bin/")
  endif()
  if(NOT icon STREQUAL APP_ID)
    fail("desktop entry names icon '${icon}', not the application id ${APP_ID}")
  endif()
endif()

# The software centre finds the entry, its menu entry and its version by
# these; a release older than the build would be shown as the newest.
set(metainfo ${root}/${metainfo_file})
if(EXISTS ${metainfo})
  file(READ ${metainfo} xml)
  foreach(pair "<id>([^<]*)</id>;${APP_ID}"
               "<launchable type=\"desktop-id\">([^<]*)</launchable>;${APP_ID}.desktop"
               "<binary>([^<]*)</binary>;${PROGRAM}"
               "<release version=\"([^\"]*)\";${VERSION}")
    list(GET pair 0 pattern)
    list(GET pair 1 wanted)
    string(REGEX MATCH "${pattern}" match "${xml}")
    if(NOT CMAKE_MATCH_1 STREQUAL wanted)
      fail("metainfo: '${CMAKE_MATCH_1}' where ${wanted} belongs (${pattern})")
    endif()
  endforeach()
endif()
file(STRINGS ${SOURCE_DIR}/data/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^${PROGRAM} \\(${VERSION}\\) ")
  fail("data/debian/changelog starts with '${newest}', not version ${VERSION}")
endif()

# gzip -n: no file name and no time stamp in the header (flag bit 3, bytes
# 4..7), so that two builds give the same package.
foreach(f ${compressed})
  if(EXISTS ${root}/${f})
    file(READ ${root}/${f} head LIMIT 8 HEX)
    if(NOT head MATCHES "^1f8b08")
      fail("${f} is not gzip")
    elseif(NOT head MATCHES "^1f8b08[0-9a-f](0|1|2|3|4|5|6|7)00000000$")
      fail("${f} carries a file name or a time stamp (header ${head})")
    endif()
  endif()
endforeach()

# The theme picks an icon by its directory, so the picture must really have
# that size: width and height are the big-endian words at bytes 16 and 20.
foreach(size ${icon_sizes})
  set(png ${root}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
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

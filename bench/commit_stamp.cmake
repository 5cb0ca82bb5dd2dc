# Writes OUTPUT, a header naming the commit SOURCE_DIR is checked out at
# ("-dirty" with changes not committed), and leaves it untouched when the
# commit is still the same, so that nothing is rebuilt for it.
find_program(GIT_PROGRAM git)
set(commit "unknown")
if(GIT_PROGRAM)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} describe --always --dirty --abbrev=12
                  OUTPUT_VARIABLE described RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(status EQUAL 0 AND described)
    set(commit "${described}")
  endif()
endif()
set(text "#pragma once\n#define GREEDY_BENCH_COMMIT \"${commit}\"\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()

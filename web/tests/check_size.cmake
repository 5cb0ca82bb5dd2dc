# Fails when the page has grown past what a school's slow line should load:
#   cmake -DPAGE=<file> -DLIMIT=<bytes> -P check_size.cmake
file(SIZE ${PAGE} size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "${PAGE} has ${size} bytes, more than ${LIMIT}")
endif()
message(STATUS "${PAGE}: ${size} bytes (at most ${LIMIT})")

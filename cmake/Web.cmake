# The web build: the logic compiled by emscripten to WebAssembly, with its
# tests run under node. Configured with emcmake in its own folder (make web,
# make test); included by the top CMakeLists.txt when EMSCRIPTEN is set.

# Small output is worth more to a page than the last bit of speed.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "Build type" FORCE)
endif()

# No Qt here: the logic, its tests and the page; of the benchmarks, when
# asked (-DGREEDY_BUILD_BENCH=ON), the logic's alone.
set(GREEDY_BUILD_UI OFF)

# Node runs the tests. emcmake names it as CMake's emulator with
# --experimental-wasm-threads, which node 20 refuses; nothing here uses threads.
list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)

# emcc runs node scripts (the JavaScript optimiser) that need Debian's acorn
# module; a node that is not Debian's own does not look in Debian's module
# folder. Linking is where emcc runs them.
find_path(GREEDY_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(GREEDY_NODE_MODULES)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${GREEDY_NODE_MODULES})
endif()

# Without exceptions a throw ends the whole module; the logic's faults and a
# failing height source are reported by throwing, and the tests check that.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Boost reports a rounding error with a message that brings in iostreams and
# locales. The logic's values lie far from where a rounding could overflow,
# so errno instead.
add_compile_definitions(BOOST_MATH_ROUNDING_ERROR_POLICY=errno_on_error)

# A program run under node (tests): it reads and writes the host's files,
# sees the host's environment, its exit status is main's, and it loads its
# .wasm beside it synchronously (the asynchronous way fetches it, which node
# refuses for a file).
function(greedy_node_program target)
  set(environment ${PROJECT_SOURCE_DIR}/cmake/node_environment.js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0
    --pre-js ${environment})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${environment})
endfunction()

# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu; the
# tests run under qemu-user. Only the logic and its tests build this way:
#   cmake -S . -B build-aarch64 --toolchain cmake/aarch64-linux-gnu.cmake \
#         -DGREEDY_BUILD_UI=OFF -DGREEDY_BUILD_BENCH=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest, and the discovery of the GoogleTest cases, run the target's
# programs through the emulator, with the target's C and C++ libraries.
find_program(GREEDY_QEMU_AARCH64 qemu-aarch64)
if(GREEDY_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GREEDY_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()

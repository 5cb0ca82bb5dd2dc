#pragma once
// GREEDY_VECTOR_CLONES before a function with loops over many numbers: on
// x86-64 Linux with GCC or Clang the function is compiled twice, for the
// processors with AVX2 and for all others, and the loader picks the one the
// processor can run. Elsewhere it is compiled once, as it stands. Both
// copies compute the same integers; only how many at a time differs.

#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__) \
    && defined(__has_attribute)
#if __has_attribute(target_clones)
#define GREEDY_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef GREEDY_VECTOR_CLONES
#define GREEDY_VECTOR_CLONES
#endif

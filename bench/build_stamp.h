#pragma once
// Which code a figure was measured on, and how it was built: printed with
// every figure, so that figures from different builds are never mixed up.

#include "bench_commit.h" // made at every build, see commit_stamp.cmake

#include <string>

#ifndef GREEDY_BENCH_BUILD_TYPE
#define GREEDY_BENCH_BUILD_TYPE ""
#endif

namespace greedy::bench {

inline const char* BuildStamp()
{
    static const std::string stamp = std::string("[commit ") + GREEDY_BENCH_COMMIT + ", "
        + (sizeof(GREEDY_BENCH_BUILD_TYPE) > 1 ? GREEDY_BENCH_BUILD_TYPE : "no build type") + "]";
    return stamp.c_str();
}

} // namespace greedy::bench

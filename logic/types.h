#pragma once
// The few value types every part of the logic names.

#include <cstdint>

namespace greedy {

// Board cell 1..256 in row-major order (cell 120 is row 8, column 8).
using CellNo = int;
// Terrain heights lie in 0..100000; distances below the maximum share the type.
using Height = std::int64_t;

} // namespace greedy

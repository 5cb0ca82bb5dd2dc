#pragma once
// The seed a class shares so that everyone sees the same terrains: the
// program's --seed and the page's ?seed= take it in the same form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace greedy {

// Plain decimal digits from 0 to 2^64 - 1: no sign, no spaces, nothing
// after the number. Anything else is no seed.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

// The seeds allowed, in words: "0 bis 18446744073709551615".
std::string SeedRange();

} // namespace greedy

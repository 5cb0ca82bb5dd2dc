#include "logic/seed.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace greedy {

std::optional<std::uint64_t> ParseSeed(std::string_view text)
{
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An unsigned from_chars takes neither a sign nor a space, nor nothing.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::string SeedRange() { return "0 bis " + std::to_string(std::numeric_limits<std::uint64_t>::max()); }

} // namespace greedy

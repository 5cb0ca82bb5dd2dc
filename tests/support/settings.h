#pragma once
// Settings that tests read from the environment. A value that is given but
// is not what the setting needs is refused with an exception that says so,
// rather than read as 0 and a test that tests nothing.

#include "logic/terrain.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace greedy::testing {

namespace detail {

template <typename T>
bool ParseWhole(std::string_view text, T& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

inline const char* Given(const char* name)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? text : nullptr;
}

} // namespace detail

// A count of at least 1 from `name`, or `fallback` when it is not set.
inline long CountSetting(const char* name, long fallback)
{
    const char* text = detail::Given(name);
    if (text == nullptr)
        return fallback;
    long value = 0;
    if (!detail::ParseWhole(text, value) || value < 1)
        throw std::invalid_argument(std::string(name) + "=" + text + " is not a count of at least 1");
    return value;
}

// A seed (decimal digits) from `name`, or `fallback` when it is not set.
inline std::uint64_t SeedSetting(const char* name, std::uint64_t fallback)
{
    const char* text = detail::Given(name);
    if (text == nullptr)
        return fallback;
    std::uint64_t value = 0;
    if (!detail::ParseWhole(text, value))
        throw std::invalid_argument(std::string(name) + "=" + text + " is not a seed (decimal digits)");
    return value;
}

// A seed for tests that draw at random: GREEDY_TEST_SEED replays a failure,
// otherwise the clock. Printed either way.
inline std::uint64_t TestSeed()
{
    const std::uint64_t seed = SeedSetting("GREEDY_TEST_SEED", RandomHeights::ClockSeed());
    std::cout << "[ seed     ] " << seed << " (replay with GREEDY_TEST_SEED=" << seed << ")\n";
    return seed;
}

} // namespace greedy::testing

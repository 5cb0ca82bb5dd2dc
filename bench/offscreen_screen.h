#pragma once
// The offscreen platform's own screen is 800 x 800, on which the window
// shrinks to fit and shows scroll bars. The benchmarks measure the window at
// its designed size, so they give offscreen the 1920 x 1080 screen the window
// tests use; the build copies it next to the benchmark programs.

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace greedy::bench {

// The folder of the running program.
inline std::string ProgramDirectory()
{
    std::vector<char> path(PATH_MAX);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return ".";
    std::string self(path.data(), static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/'));
}

// Sets QT_QPA_PLATFORM to the 1920 x 1080 offscreen screen where it says
// plain "offscreen", or is unset and `fallback` is "offscreen"; otherwise to
// what it says, or to `fallback` where it is unset. Returns the platform in
// effect.
inline std::string UseDesignedScreen(const char* fallback = "offscreen")
{
    const char* set = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = set != nullptr && *set != '\0' ? set : fallback;
    if (platform != "offscreen") {
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        return platform;
    }
    const std::string withScreen = "offscreen:configfile=" + ProgramDirectory() + "/screen-1920x1080.json";
    setenv("QT_QPA_PLATFORM", withScreen.c_str(), 1);
    return withScreen;
}

} // namespace greedy::bench

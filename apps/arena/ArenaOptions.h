#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Arena {

// The arena command line. Options take their value as the next argument or after '='
// ("--frames 10", "--frames=10").
class ArenaOptions {
public:
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    static constexpr double FastFrameSeconds = 1.0 / 60.0;

    std::filesystem::path assets = "assets";
    // $XDG_DATA_HOME/Kelmora/Arena, or ~/.local/share/Kelmora/Arena, unless --data-dir is given.
    std::filesystem::path dataDir;
    std::optional<int> frames;
    std::optional<double> seconds;
    // Frames per second at most; 0 runs frames back to back.
    int fps = 60;
    // Base URL of the remote content folder (http, https or file), without a trailing '/'; the
    // file:// URL of <assets>/Content/Remote when not given.
    std::optional<std::string> contentUrl;
    // An input script (Engine.InputScript) played from the first frame.
    std::optional<std::filesystem::path> input;
    // Loads the debug console scene beside the first scene.
    bool console = false;
    // The manual clock at FastFrameSeconds a frame, frames back to back, in place of the real clock;
    // --seconds then counts seconds of that clock.
    bool fast = false;
    // No echo of what crash reporting receives and no screen trace on the standard output.
    bool quiet = false;
    bool help = false;

    // Throws Engine::ArgumentException with a line for the user. `environment` reads variables
    // (the process environment when not given).
    static ArenaOptions Parse(const std::vector<std::string>& args, const Environment& environment = {});
    static std::string Usage();
    // Throws Engine::ArgumentException when neither XDG_DATA_HOME (absolute) nor HOME is set.
    static std::filesystem::path DefaultDataDir(const Environment& environment);
};

} // namespace Arena

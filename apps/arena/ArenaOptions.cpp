/*
 * Turns the command line into an ArenaOptions value or throws an ArgumentException whose text is
 * meant for the user. Parse goes through the arguments from left to right, so a repeated option
 * keeps its last value, and it leaves numbers and URLs to strict helpers. The default data folder
 * is worked out last, from environment variables read through a replaceable function.
 */
#include "apps/arena/ArenaOptions.h"

#include "engine/core/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Arena {

namespace {

std::optional<std::string> ProcessVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // An unset variable gives no value, while one set to nothing gives an empty string;
    // DefaultDataDir handles the two separately.
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

int ParseCount(const std::string& option, const std::string& text, int minimum) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end pointer must be checked
    // too: "10" passes, but "10s" stops at the "s" and is refused. Empty text and numbers too
    // large for an int come back as an error code, and "-1" parses but falls below a minimum of 0.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < minimum)
        throw Engine::ArgumentException(option + " needs a whole number of at least " +
                                        std::to_string(minimum) + ", not '" + text + "'");
    return value;
}

double ParseSeconds(const std::string& option, const std::string& text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser also accepts "inf" and "nan", which would make a useless time limit, hence the
    // finite test. Zero is allowed.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value) ||
        value < 0.0)
        throw Engine::ArgumentException(option + " needs a number of seconds, not '" + text + "'");
    return value;
}

std::string ParseContentUrl(const std::string& option, std::string url) {
    const bool known = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("file://", 0) == 0;
    while (url.size() > 8 && url.back() == '/')
        url.pop_back();
    if (!known || url.find("://") + 3 == url.size())
        throw Engine::ArgumentException(option + " needs an http, https or file URL, not '" + url + "'");
    return url;
}

} // namespace

ArenaOptions ArenaOptions::Parse(const std::vector<std::string>& args, const Environment& environment) {
    ArenaOptions options;
    bool dataDirGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> inlineValue;
        // Splits "--name=value" at the first equals sign, so a value may contain more of them:
        // "--assets=a=b" gives the folder "a=b". The value is copied out before the option is cut
        // down to its name.
        if (const auto equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = option.substr(equals + 1);
            option.resize(equals);
        }
        // Called only by options that take a value. Without an inline value it moves the loop's
        // own index, so the next argument is used up and not read again as an option. That
        // argument is taken as it is: "--input --fast" names a file called "--fast".
        auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= args.size())
                throw Engine::ArgumentException(option + " needs a value");
            return args[++i];
        };
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--assets") {
            options.assets = value();
            if (options.assets.empty())
                throw Engine::ArgumentException("--assets needs a folder");
        } else if (option == "--data-dir") {
            options.dataDir = value();
            if (options.dataDir.empty())
                throw Engine::ArgumentException("--data-dir needs a folder");
            dataDirGiven = true;
        } else if (option == "--frames") {
            options.frames = ParseCount(option, value(), 0);
        } else if (option == "--seconds") {
            options.seconds = ParseSeconds(option, value());
        } else if (option == "--content-url") {
            options.contentUrl = ParseContentUrl(option, value());
        } else if (option == "--input") {
            options.input = value();
            if (options.input->empty())
                throw Engine::ArgumentException("--input needs a file");
        } else if (option == "--console" || option == "--fast" || option == "--quiet") {
            // Without this, "--fast=false" would switch the flag on.
            if (inlineValue)
                throw Engine::ArgumentException(option + " takes no value");
            // The conditional yields the chosen field itself and not a copy, so setting the
            // reference sets the option.
            bool& flag = option == "--console" ? options.console
                         : option == "--fast"  ? options.fast
                                               : options.quiet;
            flag = true;
        } else if (option == "--fps") {
            options.fps = ParseCount(option, value(), 0);
        } else {
            // Quotes the argument as typed, including any "=value" part already cut from the
            // option name.
            throw Engine::ArgumentException("unknown option '" + args[i] + "'");
        }
    }
    // Looked up only when needed, because DefaultDataDir throws if the environment offers no
    // folder; --help and an explicit --data-dir must work even then.
    if (!dataDirGiven && !options.help)
        options.dataDir = DefaultDataDir(environment ? environment : Environment(ProcessVariable));
    return options;
}

std::filesystem::path ArenaOptions::DefaultDataDir(const Environment& environment) {
    const Environment read = environment ? environment : Environment(ProcessVariable);
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is passed over in favour of HOME, as is an empty one, because an
    // empty path is not absolute.
    if (auto xdg = read("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        base = *xdg;
    else if (auto home = read("HOME"); home && !home->empty())
        base = std::filesystem::path(*home) / ".local" / "share";
    else
        throw Engine::ArgumentException("neither XDG_DATA_HOME nor HOME is set: give --data-dir");
    return base / "Kelmora" / "Arena";
}

std::string ArenaOptions::Usage() {
    // Written by hand, separately from Parse and the field defaults, so a new option or a changed
    // default has to be entered here as well.
    return "Usage: arena [options]\n"
           "  --assets DIR     the assets folder (default: assets)\n"
           "  --data-dir DIR   the persistent data folder\n"
           "                   (default: $XDG_DATA_HOME/Kelmora/Arena or ~/.local/share/Kelmora/Arena)\n"
           "  --frames N       run N frames, then exit\n"
           "  --seconds S      run S seconds of real time (of the manual clock with --fast), then exit\n"
           "                   (default for both: until the game quits)\n"
           "  --fps N          at most N frames per second (default: 60; 0: no limit; not with --fast)\n"
           "  --fast           run the clock at 1/60 s a frame, frames back to back (no waiting on\n"
           "                   wall time, not even for network replies: for the Offline backend)\n"
           "  --content-url U  where the remote content is served (default: the file:// URL of\n"
           "                   <assets>/Content/Remote)\n"
           "  --input FILE     play the input script FILE (an Engine.InputScript asset)\n"
           "  --console        load the debug console beside the first scene\n"
           "  --quiet          print neither the crash-report lines nor the screen trace\n"
           "  --help           show this text\n";
}

} // namespace Arena

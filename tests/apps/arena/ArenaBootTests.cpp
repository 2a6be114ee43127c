/*
 * Runs the arena program in-process with string streams in place of the console and checks its
 * exit code and messages, then tests option parsing by itself. Broken content and bad options both
 * end with code 2, while help and a normal run end with 0. Runs that get as far as loading content
 * work in temporary folders, so they leave the player's real data alone.
 */
#include "apps/arena/ArenaBoot.h"
#include "apps/arena/ArenaOptions.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {

using Arena::ArenaBoot;
using Arena::ArenaOptions;

class TempAssets {
public:
    // The process id keeps parallel test processes apart, and the counter does so for several
    // folders within one process. A leftover with the same name is deleted first. Only the root
    // and its Scenes folder are created, so Write can place files in those two.
    TempAssets() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("arena-boot-tests-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "Scenes");
    }
    ~TempAssets() {
        std::error_code ignored;
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test program.
        std::filesystem::remove_all(path, ignored);
    }
    void Write(const std::string& relative, const std::string& text) const {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a following Boot reads it.
        std::ofstream(path / relative, std::ios::binary) << text;
    }

    std::filesystem::path path;
};

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Boot(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = ArenaBoot::Run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(ArenaBoot, MalformedProjectSettingsExitTwoNamingTheFileAndPath) {
    TempAssets assets;
    assets.Write("ProjectSettings.json",
                 R"({"type": "Engine.ProjectSettings", "fields": {"firstScene": 5}})");
    const std::string file = (assets.path / "ProjectSettings.json").generic_string();
    const Outcome run =
        Boot({"--assets", assets.path.string(), "--data-dir", (assets.path / "data").string()});
    EXPECT_EQ(run.code, 2);
    // Compares the whole line, including the program prefix, the file, the JSON path to the bad
    // value and the line break, so any change of wording shows here.
    EXPECT_EQ(run.err, "arena: " + file + ": /fields/firstScene: expected a string, got a number\n");
}

TEST(ArenaBoot, ContentFaultsExitTwoNamingTheFile) {
    struct Case {
        const char* settings; // null: no ProjectSettings.json at all
        // Written as the scene named Bad, so it is reached only when the settings name Bad as the
        // first scene. Null writes no scene.
        const char* scene;
        const char* expected; // part of the error line
    };
    // The cases move along the load path: no settings file, broken settings, a broken scene, a
    // parent id that no object has, a first scene that does not exist, and a field of the wrong
    // type deep inside a scene. The number 1e999 is valid JSON syntax but lies beyond the range of
    // a double, which ends near 1.8e308.
    const Case cases[] = {
        {nullptr, nullptr, "Could not find file"},
        {"{\"type\": ", nullptr, "ProjectSettings.json: not valid JSON"},
        // A number the JSON library cannot hold is a content error too, not an internal one.
        {R"({"type": "Engine.ProjectSettings", "fields": {"firstScene": "Bad", "x": 1e999}})", nullptr,
         "ProjectSettings.json: not valid JSON: number overflow"},
        {R"({"type": "Engine.ProjectSettings", "fields": {"firstScene": "Bad"}})",
         R"({"objects": [{"transform": {"position": [1e999, 0, 0]}}]})", "Bad.scene.json: not valid JSON"},
        {R"({"type": "Engine.ProjectSettings", "fields": {"firstScene": "Bad"}})",
         R"({"objects": [{"name": "A", "parent": 7}]})", "the parent 7 of object 'A'"},
        {R"({"type": "Engine.ProjectSettings", "fields": {"firstScene": "Missing"}})", nullptr,
         "ProjectSettings.json: /fields/firstScene: no scene 'Missing'"},
        {R"({"type": "Engine.ProjectSettings", "fields": {"firstScene": "Bad"}})",
         R"({"objects": [{"components": [{"type": "Kelmora.UI.WindowsSystem.WindowContainer", "fields": {"sortingOrder": "top"}}]}]})",
         "Bad.scene.json: /objects/0/components/0/fields/sortingOrder: expected a whole number, got a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new folder per case, so a settings or scene file from one case cannot stand in for one
        // the next case leaves out.
        TempAssets assets;
        if (c.settings != nullptr)
            assets.Write("ProjectSettings.json", c.settings);
        if (c.scene != nullptr)
            assets.Write("Scenes/Bad.scene.json", c.scene);
        const Outcome run =
            Boot({"--assets", assets.path.string(), "--data-dir", (assets.path / "data").string()});
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    }
}

TEST(ArenaBoot, BadOptionsPrintUsageAndExitTwo) {
    // Covers an unknown option, a value that is not a number, a missing value, a negative duration
    // and a stray argument. Usage goes to the error stream here, while the help request below
    // prints to standard output and counts as success.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--frames", "x"}, {"--frames"}, {"--seconds", "-1"}, {"stray"}}) {
        SCOPED_TRACE(args.front());
        const Outcome run = Boot(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("Usage: arena"), std::string::npos);
    }
    const Outcome help = Boot({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--seconds S"), std::string::npos);
}

TEST(ArenaBoot, TheDemoAssetsRunAndExitZero) {
    TempAssets data;
    // The assets are found through the source folder, so the test does not depend on the working
    // directory. The frame limit is what ends the run.
    const Outcome run = Boot({"--assets", std::string(KELMORA_SOURCE_DIR) + "/assets", "--frames", "3",
                              "--fps", "0", "--data-dir", data.path.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_directory(data.path));
}

TEST(ArenaOptions, ReadsValuesInBothSpellingsAndFindsTheDataFolder) {
    std::map<std::string, std::string> variables{{"HOME", "/home/player"}};
    // Captures the map by reference, so the later edits to the variables are seen by the next
    // Parse without building a new lookup.
    auto environment = [&](const std::string& name) -> std::optional<std::string> {
        auto it = variables.find(name);
        return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const ArenaOptions defaults = ArenaOptions::Parse({}, environment);
    EXPECT_EQ(defaults.assets, "assets");
    EXPECT_EQ(defaults.dataDir, "/home/player/.local/share/Kelmora/Arena");
    // Without the options both limits are unset rather than 0, so an absent limit can be told from
    // a given one.
    EXPECT_FALSE(defaults.frames);
    EXPECT_FALSE(defaults.seconds);

    // XDG_DATA_HOME now takes precedence over HOME, and the .local/share part falls away because
    // the variable already names the data folder.
    variables["XDG_DATA_HOME"] = "/data";
    const ArenaOptions given =
        ArenaOptions::Parse({"--assets=content", "--frames", "7", "--seconds=1.5"}, environment);
    EXPECT_EQ(given.assets, "content");
    EXPECT_EQ(given.dataDir, "/data/Kelmora/Arena");
    EXPECT_EQ(given.frames, 7);
    EXPECT_EQ(given.seconds, 1.5);

    variables["XDG_DATA_HOME"] = "relative"; // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(ArenaOptions::Parse({}, environment).dataDir, "/home/player/.local/share/Kelmora/Arena");
    variables.clear();
    // With neither variable set there is no place for the data folder and parsing fails. An
    // explicit --data-dir makes the environment unnecessary, as the next line shows.
    EXPECT_THROW(ArenaOptions::Parse({}, environment), Engine::ArgumentException);
    EXPECT_EQ(ArenaOptions::Parse({"--data-dir", "/tmp/x"}, environment).dataDir, "/tmp/x");
}

} // namespace

/*
 * Runs the whole arena application headless with an input script and checks what came of it
 * through the exit code, the error text and the captured log. Write puts a script into a temporary
 * folder, RunArena passes its path on the command line with that folder as the data folder, and
 * the tests read the returned Outcome. A last test checks the parsing of the input option by
 * itself.
 */
#include "apps/arena/ArenaBoot.h"
#include "apps/arena/ArenaOptions.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LogType.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// What one run leaves behind. The log is shared so that its lines can still be read after the
// capture is uninstalled.
struct Outcome {
    int code;
    std::string err;
    std::shared_ptr<TestSupport::LogCapture> log;
};

// The run ends by itself after three frames, so scripted input has to fall within them to have an
// effect. The normal output is collected but not returned; the error text is, since failures are
// reported there.
Outcome RunArena(const TestSupport::TempFolder& data, const std::string& input) {
    auto log = TestSupport::LogCapture::Install();
    std::ostringstream out;
    std::ostringstream err;
    const int code =
        Arena::ArenaBoot::Run({"--assets", std::string(KELMORA_SOURCE_DIR) + "/assets", "--frames", "3",
                               "--fps", "0", "--data-dir", data.Path().string(), "--input", input},
                              out, err);
    log->Uninstall();
    return {code, err.str(), log};
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path is returned.
std::string Write(const TestSupport::TempFolder& data, const std::string& name, const std::string& text) {
    const std::string file = (data.Path() / name).string();
    std::ofstream(file) << text;
    return file;
}

} // namespace

// A scripted tap at the screen's centre reaches the demo scene's tap target headless.
TEST(DemoScene, AScriptedTapReachesTheTapTarget) {
    TestSupport::TempFolder data;
    // Press and release are both at time 0 and at the same point, which makes a tap that fits in
    // the short run.
    const std::string script =
        Write(data, "tap.input.json", R"({"type": "Engine.InputScript", "fields": {"entries": [
        {"time": 0, "action": "pointerDown", "position": [540, 960]},
        {"time": 0, "action": "pointerUp", "position": [540, 960]}]}})");
    const Outcome run = RunArena(data, script);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.log->Contains(Engine::LogType::Log, "Tapped TapTarget at ")) << run.log->lines.size();
    EXPECT_EQ(run.log->Count(Engine::LogType::Exception) + run.log->Count(Engine::LogType::Error), 0);
}

TEST(DemoScene, AMissingOrMalformedInputScriptExitsTwoNamingTheFile) {
    TestSupport::TempFolder data;
    const std::string missing = (data.Path() / "none.json").string();
    const Outcome absent = RunArena(data, missing);
    EXPECT_EQ(absent.code, 2);
    EXPECT_NE(absent.err.find(missing), std::string::npos) << absent.err;

    // Well-formed JSON whose content is wrong: the pointer is released without having been
    // pressed. The message must therefore give the file and the place of the entry, index 0, and
    // not a syntax error.
    const std::string bad = Write(data, "bad.json", R"({"type": "Engine.InputScript", "fields": {"entries": [
        {"time": 0, "action": "pointerUp", "position": [1, 1]}]}})");
    const Outcome malformed = RunArena(data, bad);
    EXPECT_EQ(malformed.code, 2);
    EXPECT_NE(malformed.err.find(bad + ": /fields/entries/0: pointer 0 is not down"), std::string::npos)
        << malformed.err;
}

TEST(ArenaOptions, InputTakesAFile) {
    const auto options = Arena::ArenaOptions::Parse({"--input=play.json", "--data-dir", "d"});
    EXPECT_EQ(options.input, std::filesystem::path("play.json"));
    // An empty file name is refused at parsing and not taken as an absent option.
    EXPECT_THROW(Arena::ArenaOptions::Parse({"--input", "", "--data-dir", "d"}), Engine::ArgumentException);
    EXPECT_NE(Arena::ArenaOptions::Usage().find("--input FILE"), std::string::npos);
}

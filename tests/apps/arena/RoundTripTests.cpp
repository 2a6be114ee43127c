/*
 * Plays one scripted round at two levels. The fixture test runs the game against a fake backend up
 * to a fixed time, then compares the end window's text, the events received and the saved state.
 * The boot test calls the app's own entry point twice and judges it by its exit code and printed
 * screen trace. Both boot runs share one data folder, so what the first saves decides which
 * screens the second shows.
 */
#include "apps/arena/ArenaBoot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/backend/FakeBackend.h"
#include "tests/support/startup/StartupFixture.h"

#include "Scripts/Connection/ConnectionErrorWindow.h"
#include "Scripts/UI/EndRoundWindow.h"

#include "engine/core/Time.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TestSupport::FakeBackend;

// The shipped round-trip script (assets/Input/RoundTrip.input.json) from a fresh install against the
// fake backend: the terms, the menu's start button, a round steered in five directions, the end
// window's close button and back in the menu.
class RoundTrip : public TestSupport::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        Engine::Input::SetSource(
            Engine::ScriptedInputSource::LoadFile(std::string(KELMORA_SOURCE_DIR) + "/assets/Input/RoundTrip.input.json"));
        // The address is set before the first scene loads, because the start-up already sends
        // requests.
        PointBackendAt(backend.BaseUrl());
        LoadFirstScene();
    }
    // The envelopes from the first one named `name` on.
    std::vector<nlohmann::json> EventsFrom(const std::string& name) const {
        // Both iterators must come from the same vector, hence the local copy. If no event has the
        // name, the search returns the end and the result is empty.
        const std::vector<nlohmann::json> events = backend.Events();
        auto first = std::find_if(events.begin(), events.end(),
                                  [&](const nlohmann::json& envelope) { return envelope.value("event_name", "") == name; });
        return std::vector<nlohmann::json>(first, events.end());
    }

    FakeBackend backend;
};

TEST_F(RoundTrip, TheScriptPlaysARoundAndComesBackToTheMenuWithItsEventsSent) {
    std::string endText;
    // The predicate also samples: it keeps the end window's text while the window is open, because
    // the window is closed again by the stopping time of 106 s. The limit of 110 / 0.05 = 2200
    // steps leaves 4 s to spare. The result is not checked here; a run without an end window
    // leaves the text empty and fails the next assertion.
    RunUntil(
        [&] {
            if (auto* window = OpenWindow<Game::UI::EndRoundWindow>())
                endText = window->Text()->text();
            return Engine::Time::realtimeSinceStartup() >= 106.0;
        },
        static_cast<int>(110 / 0.05));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It has to stop the test on failure, because the next line cuts off those 6 characters and
    // parses the rest: "Place 3" gives 3.
    ASSERT_EQ(endText.rfind("Place ", 0), 0u) << "the end window showed a place";
    const int place = std::stoi(endText.substr(6));

    std::vector<std::string> names;
    std::vector<nlohmann::json> picked;
    const std::vector<std::string> wanted{"Start Button Click", "Level Start", "Level End", "UI Window Open",
                                          "UI Window Close"};
    // Picks the wanted events as a subsequence: other events in between are passed over. The
    // number found so far is the index of the next one wanted, so picked[i] belongs to wanted[i].
    // The size check keeps that index in range once all five are found.
    for (const nlohmann::json& envelope : EventsFrom("Game Settings")) {
        const std::string name = envelope.value("event_name", "");
        if (names.size() < wanted.size() && name == wanted[names.size()]) {
            names.push_back(name);
            picked.push_back(envelope);
        }
    }
    ASSERT_EQ(names, wanted) << "in this order after \"Game Settings\"";
    const nlohmann::json& levelEnd = picked[2]["value"];
    // The default is the very value that must not appear, so a missing result fails too. The -1
    // below does the same for the place.
    EXPECT_NE(levelEnd.value("result", "Exit"), "Exit") << levelEnd.dump();
    EXPECT_EQ(levelEnd.value("leaderboard_place", -1), place) << levelEnd.dump();
    const nlohmann::json& opened = picked[3]["value"];
    EXPECT_EQ(opened.value("id", ""), "EndRoundWindow") << opened.dump();
    EXPECT_EQ(opened.value("open_trigger", ""), "Auto");
    EXPECT_EQ(opened.value("location", ""), "Gameplay");
    EXPECT_EQ(picked[4]["value"].value("close_trigger", ""), "CloseButton") << picked[4].dump();

    EXPECT_EQ(Location(), "MainMenu");
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_NE(ReadDataFile("Storage/game-state.json").find("\"isEulaAccepted\": true"), std::string::npos);
    // The first scene was loaded once, so the way back to the menu did not go through a reload of
    // it.
    EXPECT_EQ(FirstSceneLoads(), 1);
    EXPECT_TRUE(Engine::GameObject::FindObjectsOfType<Game::Connection::ConnectionErrorWindow>(true).empty());
    EXPECT_EQ(ExceptionsLogged(), 0);
}

} // namespace

namespace {

// The code stays -1 until the run has returned its own. The output joins both streams for failure
// messages, while the trace is taken from the standard one only.
struct BootRun {
    int code = -1;
    std::vector<std::string> trace; // the screen-trace lines, "[time] " removed
    std::string out;
};

BootRun Boot(const std::filesystem::path& data, const std::string& seconds) {
    std::ostringstream out;
    std::ostringstream err;
    BootRun run;
    run.code = Arena::ArenaBoot::Run({"--assets", std::string(KELMORA_SOURCE_DIR) + "/assets", "--fast", "--data-dir",
                                      data.string(), "--input",
                                      std::string(KELMORA_SOURCE_DIR) + "/assets/Input/RoundTrip.input.json",
                                      "--seconds", seconds},
                                     out, err);
    run.out = out.str() + err.str();
    std::istringstream lines(out.str());
    // A trace line starts with a bracket and a digit: "[0.50] loading" is kept as "loading", while
    // a line starting with "[LOG]" is passed over. The cast is needed because isdigit is undefined
    // for negative char values.
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 1 && line[0] == '[' && std::isdigit(static_cast<unsigned char>(line[1])))
            run.trace.push_back(line.substr(line.find("] ") + 2));
    return run;
}

// Whether the trace shows `steps` in order, each as a part (" | "-separated) of a later line than the
// step before, or of the same line for steps on one screen.
bool ShowsInOrder(const std::vector<std::string>& trace, const std::vector<std::string>& steps) {
    std::size_t step = 0;
    for (const std::string& line : trace) {
        std::size_t from = 0;
        // One line may satisfy several steps. With the steps "loading", "EULAWindow", "MainMenu",
        // the line "loading | EULAWindow" takes the first two, and the third waits for a later
        // line. Moving the start past each match keeps a repeated step from being met twice by the
        // same text.
        while (step < steps.size()) {
            const std::size_t at = line.find(steps[step], from);
            if (at == std::string::npos)
                break;
            from = at + steps[step].size();
            ++step;
        }
    }
    return step == steps.size();
}

TEST(RoundTripBoot, TheOfflineFastRunTracesTheScreensInOrderAndASecondRunSkipsTheTerms) {
    TestSupport::TempFolder data;
    const BootRun first = Boot(data.Path(), "106");
    ASSERT_EQ(first.code, 0) << first.out;
    std::string place;
    // The place is not known beforehand, so the part from the window's name to the end of the line
    // is taken from the trace itself and then serves as one of the steps. If several lines match,
    // the last one counts.
    for (const std::string& line : first.trace)
        if (line.find("EndRoundWindow \"Place ") != std::string::npos)
            place = line.substr(line.find("EndRoundWindow"));
    // An empty step would match anywhere, so the order check below would prove nothing about the
    // end window. A place that was found also means the trace has a last line to read.
    ASSERT_FALSE(place.empty()) << first.out;
    EXPECT_TRUE(ShowsInOrder(first.trace, {"loading", "EULAWindow", "MainMenu", "loading", "Gameplay", place,
                                           "loading", "MainMenu"}))
        << first.out;
    EXPECT_EQ(first.trace.back(), "MainMenu");

    // The same data folder as before, which holds the accepted terms; 6 s are enough to get into
    // the round.
    const BootRun second = Boot(data.Path(), "6");
    ASSERT_EQ(second.code, 0) << second.out;
    for (const std::string& line : second.trace)
        EXPECT_EQ(line.find("EULAWindow"), std::string::npos) << line;
    EXPECT_TRUE(ShowsInOrder(second.trace, {"loading", "MainMenu", "loading", "Gameplay"})) << second.out;
}

} // namespace

/*
 * Checks how the content logger passes its lines on to the client logger. A recording client keeps
 * each line with a level prefix, and the tests compare the whole list, so a missing, extra or
 * reordered line fails as well as a wrong text.
 */
#include "Scripts/Content/AddressableLogger.h"

#include "engine/core/Exceptions.h"
#include "packages/addressable-assets/Runtime/Logging/AddressableDownloadStatistic.h"
#include "packages/logger/IClientLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Game::Content::AddressableLogger;
using Kelmora::AddressableAssets::Logging::AddressableDownloadStatistic;

namespace {

// Every client-log line, in order.
class RecordingClientLogger : public Kelmora::Logger::IClientLogger {
public:
    void Log(const std::string& message) override { lines.push_back("[LOG] " + message); }
    void LogError(const std::string& message) override { lines.push_back("[ERROR] " + message); }

    std::vector<std::string> lines;
};

class AddressableLoggerTest : public ::testing::Test {
protected:
    // Must stay above the logger: members are initialized in declaration order, and the logger is
    // built from this pointer.
    std::shared_ptr<RecordingClientLogger> client = std::make_shared<RecordingClientLogger>();
    AddressableLogger logger{client};
};

TEST_F(AddressableLoggerTest, AStatisticIsOneLineOfTheMessageABlankAndTheJson) {
    const AddressableDownloadStatistic statistic({"MainMenu"}, {"menu.bundle", "shared.bundle"}, 5 * 1024 * 1024, 1);
    // The loop variable is a std::string so that it can be joined with +. The empty message still
    // gets its separator, giving "[LOG]", two blanks and the JSON.
    for (const std::string message : {"Progress download content", "", "two  blanks"}) {
        SCOPED_TRACE(message);
        // The recorder is shared by all rounds; without clearing, the second would also find the
        // first one's line.
        client->lines.clear();
        logger.LogDownloadStatistic(message, statistic);
        EXPECT_EQ(client->lines, (std::vector<std::string>{"[LOG] " + message + " " + statistic.ToJson()}));
    }
    // The comparison above takes its JSON from the statistic itself, so these two checks
    // separately pin down that it is an object on a single line.
    EXPECT_EQ(statistic.ToJson().front(), '{');
    EXPECT_EQ(statistic.ToJson().find('\n'), std::string::npos);
}

TEST_F(AddressableLoggerTest, PlainLinesKeepTheirLevel) {
    logger.Log("catalog updated");
    logger.LogError("download failed");
    EXPECT_EQ(client->lines, (std::vector<std::string>{"[LOG] catalog updated", "[ERROR] download failed"}));
}

// Needs no fixture, and has its own suite name because GoogleTest does not allow TEST and TEST_F
// to share one.
TEST(AddressableLoggerArguments, ANullLoggerIsRefused) {
    // The constructor itself throws, so a missing client shows up at once and not at the first
    // logged line.
    EXPECT_THROW(AddressableLogger(nullptr), Engine::ArgumentNullException);
}

} // namespace

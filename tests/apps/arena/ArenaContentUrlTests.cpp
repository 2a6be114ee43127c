/*
 * Checks which content URLs the option parser accepts and in what form it keeps them, then that
 * the program runs and exits normally with one set.
 */
#include "apps/arena/ArenaBoot.h"
#include "apps/arena/ArenaOptions.h"
#include "engine/core/Exceptions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

using Arena::ArenaOptions;

TEST(ArenaOptions, ContentUrlTakesHttpHttpsOrFileUrlsWithoutTheTrailingSlash) {
    // Answers each variable with the same absolute path, so the data folder can always be found
    // and the exceptions below can only come from the URL.
    auto environment = [](const std::string&) -> std::optional<std::string> { return "/home/player"; };
    EXPECT_FALSE(ArenaOptions::Parse({}, environment).contentUrl);
    EXPECT_EQ(ArenaOptions::Parse({"--content-url", "http://127.0.0.1:8080/content/"}, environment).contentUrl,
              "http://127.0.0.1:8080/content");
    EXPECT_EQ(ArenaOptions::Parse({"--content-url=https://cdn.example/arena"}, environment).contentUrl,
              "https://cdn.example/arena");
    EXPECT_EQ(ArenaOptions::Parse({"--content-url", "file:///srv/content"}, environment).contentUrl,
              "file:///srv/content");
    // In order: another scheme, no scheme, a scheme with no host, and an empty value.
    for (const char* bad : {"ftp://host/x", "content", "http://", ""})
        EXPECT_THROW(ArenaOptions::Parse({"--content-url", bad}, environment), Engine::ArgumentException) << bad;
}

TEST(ArenaBoot, RunsWithAContentUrl) {
    TestSupport::TempFolder data;
    std::ostringstream out;
    std::ostringstream err;
    // The test starts no server at this address, so exit code 0 after two frames shows that the
    // boot does not wait for an answer.
    const int code = Arena::ArenaBoot::Run({"--assets", std::string(KELMORA_SOURCE_DIR) + "/assets", "--frames", "2",
                                            "--fps", "0", "--data-dir", data.Path().string(), "--content-url",
                                            "http://127.0.0.1:9/content"},
                                           out, err);
    EXPECT_EQ(code, 0) << err.str();
}

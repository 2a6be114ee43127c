/*
 * Checks that opened addresses are recorded in call order, and that an empty one leaves a warning
 * instead of an entry. The record is static state, so the test resets it before and after use.
 */
#include "engine/core/Application.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationOpenUrl, RecordsAddressesInOrderAndIgnoresAnEmptyOne) {
    Engine::Application::Reset();
    auto log = TestSupport::LogCapture::Install();

    Engine::Application::OpenURL("https://example.test/privacy");
    Engine::Application::OpenURL("");
    Engine::Application::OpenURL("https://example.test/terms");

    EXPECT_EQ(Engine::Application::openedUrls(),
              (std::vector<std::string>{"https://example.test/privacy", "https://example.test/terms"}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "an empty address is ignored"));
    log->Uninstall();

    Engine::Application::Reset();
    EXPECT_TRUE(Engine::Application::openedUrls().empty());
}

} // namespace

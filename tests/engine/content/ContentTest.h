/*
 * Gives content tests a private, writable copy of the project's assets, so a test may change or
 * delete files without touching the source tree. The constructor copies the folder and installs an
 * AssetDatabase on it; a test then calls Serve or UseRemote to choose where remote content comes
 * from, starts a load and passes its handle to Settle. The log of unobserved task exceptions fills
 * up along the way for the test to inspect.
 */
#pragma once

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/content/ContentOptions.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/EngineRuntime.h"
#include "engine/rendering/RegisterRenderingTypes.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/engine/web/support/LoopbackServer.h"
#include "tests/engine/web/support/RunUntil.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ContentTests {

// A copy of the project's assets folder in a temporary folder, packed, with the content system pointed
// at it; a loopback server serves its Content/Remote folder.
class ContentTest : public ::testing::Test {
public:
    ContentTest() {
        Engine::RegisterRenderingTypes();
        Engine::RegisterAnimationTypes();
        std::filesystem::copy(KELMORA_SOURCE_DIR "/assets", assets.Path(), std::filesystem::copy_options::recursive);
        // The handler captures this, so the destructor has to remove it before the vector it
        // writes to goes away.
        Engine::TaskScheduler::SetUnobservedExceptionHandler(
            [this](std::exception_ptr exception) { unobserved.push_back(exception); });
        Engine::AssetDatabase::SetMain(std::make_shared<Engine::AssetDatabase>(assets.Path()));
    }
    ~ContentTest() override {
        // The runtime goes first, while the database and the exception handler are still installed
        // for whatever its shutdown runs.
        runtime.reset();
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::TaskScheduler::SetUnobservedExceptionHandler(nullptr);
    }

    std::filesystem::path Root() const { return assets.Path(); }
    std::filesystem::path Remote() const { return assets.Path() / "Content" / "Remote"; }
    std::filesystem::path Cache() const { return Engine::Content::ContentSystem::Options().cacheFolder; }

    // Serves the remote folder over HTTP from now on.
    void Serve() {
        server.emplace(Remote());
        UseRemote(server->BaseUrl());
    }
    void UseRemote(const std::string& url) {
        // Options start again from the defaults on each call, so only the remote address differs
        // from them.
        Engine::Content::ContentOptions options = Engine::Content::ContentOptions::Defaults(Root());
        options.remoteBaseUrl = url;
        Engine::Content::ContentSystem::Configure(options);
    }
    bool Settle(const Engine::Content::ContentHandle& handle) {
        return TestSupport::RunUntil(*runtime, [&] { return handle.IsDone(); });
    }
    // The packed catalog's record of a bundle.
    std::int64_t SizeOf(const std::string& bundle) const {
        // Reads the size from the file on disk; a missing bundle makes file_size throw.
        return static_cast<std::int64_t>(std::filesystem::file_size(Remote() / (bundle + ".bundle")));
    }

    TestSupport::TempFolder assets;
    std::optional<TestSupport::LoopbackServer> server;
    std::optional<Engine::EngineRuntime> runtime{std::in_place};
    std::vector<std::exception_ptr> unobserved;
};

} // namespace ContentTests

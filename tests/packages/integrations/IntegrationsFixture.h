/*
 * Builds the container for the integration tests and drives it on a clock that moves only when a
 * test asks. Start() binds a fixed user id and two journal steps, runs the installer with test
 * keys and then starts the kernel, after which Get() can resolve services. The installer and the
 * tests' own calls use separate cancellation tokens, so one side can be cancelled while the other
 * stays live. The steps write to a journal shared with the fixture, which lets a test check their
 * order.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/di/DiContainer.h"
#include "engine/di/KernelRunner.h"
#include "engine/sdk/AppServicesSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/Waits.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerSettings.h"
#include "packages/integrations/Runtime/Scripts/IFirebasePostProcess.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationDataProvider.h"
#include "packages/integrations/Runtime/Scripts/IntegrationsInstaller.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace IntegrationsTests {

// The game's user id, as the shell's provider gives it.
class FixedDataProvider : public Kelmora::Integrations::IIntegrationDataProvider {
public:
    explicit FixedDataProvider(std::string userId) : userId(std::move(userId)) {}
    // Completes without waiting and ignores the token, so the user id adds no frames to a test's
    // count.
    Engine::Task<std::string> FetchUserId(Engine::CancellationToken) override { co_return userId; }

    std::string userId;
};

// A post-process step that notes when it starts and ends in a shared journal, and takes `frames` frames.
class JournalStep : public Kelmora::Integrations::IFirebasePostProcess {
public:
    JournalStep(std::string name, int frames, std::shared_ptr<std::vector<std::string>> journal)
        : name(std::move(name)), frames(frames), journal(std::move(journal)) {}

    Engine::Task<void> PostProcessAsync(Engine::CancellationToken token) override {
        // Run is static and takes its arguments by value, so the coroutine holds its own copies
        // and its share of the journal and does not depend on this step staying alive.
        return Run(name, frames, journal, token);
    }

private:
    static Engine::Task<void> Run(std::string name, int frames, std::shared_ptr<std::vector<std::string>> journal,
                                  Engine::CancellationToken token) {
        journal->push_back(name + " start");
        // With 0 frames the loop is skipped and start and end are written without a wait between
        // them.
        for (int i = 0; i < frames; ++i)
            co_await Engine::NextFrame(token);
        journal->push_back(name + " end");
    }

    std::string name;
    int frames;
    std::shared_ptr<std::vector<std::string>> journal;
};

// A container with the integrations installed as the shell installs them, on a manual clock.
class IntegrationsTest : public ::testing::Test {
protected:
    void SetUp() override { log = TestSupport::LogCapture::Install(); }
    void TearDown() override {
        // The runner goes first, so the capture is still installed while the container is being
        // shut down.
        runner.reset();
        log->Uninstall();
    }

    void SetEditor(bool isEditor) {
        // Reads the current facts and changes one field, because SetFacts takes the whole set and
        // the others must keep their values.
        Engine::ApplicationFacts facts = Engine::Application::facts();
        facts.isEditor = isEditor;
        Engine::Application::SetFacts(facts);
    }

    std::shared_ptr<Kelmora::Integrations::Adapters::AppsFlyer::AppsFlyerSettings> AppsFlyerKeys() {
        auto settings = std::make_shared<Kelmora::Integrations::Adapters::AppsFlyer::AppsFlyerSettings>();
        settings->devKey = "dev-key";
        settings->appId = "app-id";
        return settings;
    }

    // Installs and starts the container (crash reporting starts here).
    void Start(std::string userId = "u-1") {
        // A new container on each call; what was bound in an earlier one is not carried over.
        container = Engine::DI::DiContainer::Create();
        provider = std::make_shared<FixedDataProvider>(std::move(userId));
        container->Bind<Kelmora::Integrations::IIntegrationDataProvider>().FromInstance(provider).AsSingle();
        // The order of these two bindings is the order the steps must run in. They wait 2 and 1
        // frames, so together they need three frames after the check.
        container->Bind<Kelmora::Integrations::IFirebasePostProcess>()
            .FromInstance(std::make_shared<JournalStep>("first", 2, journal))
            .AsSingle();
        container->Bind<Kelmora::Integrations::IFirebasePostProcess>()
            .FromInstance(std::make_shared<JournalStep>("second", 1, journal))
            .AsSingle();
        std::vector<std::shared_ptr<Kelmora::Integrations::IntegrationSettings>> settings{AppsFlyerKeys()};
        // This token belongs to the installer's side: cancelling it stops the work that starts
        // with the container, while `session` is for calls made by the tests.
        container->Install<Kelmora::Integrations::IntegrationsInstaller>(settings, installerToken.Token());
        runner = std::make_unique<Engine::DI::KernelRunner>(container);
        // Comes last, as crash reporting starts inside Run() and needs the installed bindings.
        runner->Run();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return container->Resolve<std::shared_ptr<T>>();
    }

    // Each frame advances the clock by a fixed 0.02, so waits depend on the count given and not on
    // real time.
    void Frames(int count) { runtime.RunFrames(count, 0.02); }

    Engine::Sdk::AppServicesSdk& AppServices() { return Engine::Sdk::AppServicesSdk::Current(); }
    Engine::Sdk::AttributionSdk& Attribution() { return Engine::Sdk::AttributionSdk::Current(); }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    Engine::CancellationTokenSource installerToken;
    Engine::CancellationTokenSource session;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::unique_ptr<Engine::DI::KernelRunner> runner;
    std::shared_ptr<FixedDataProvider> provider;
    // Exists from construction, so a test can read an empty journal even when no step has run.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

} // namespace IntegrationsTests

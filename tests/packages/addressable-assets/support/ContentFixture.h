#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/content/ContentCounters.h"
#include "engine/content/ContentHandle.h"
#include "engine/content/ContentOptions.h"
#include "engine/content/ContentPacker.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/addressable-assets/Runtime/AddressableInstaller.h"
#include "packages/addressable-assets/Runtime/HandleMemoryCache.h"
#include "packages/addressable-assets/Runtime/IDownloadReport.h"
#include "packages/addressable-assets/Runtime/RegisterAddressableTypes.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"
#include "packages/logger/IClientLogger.h"
#include "tests/engine/web/support/LoopbackServer.h"
#include "tests/engine/web/support/RunUntil.h"
#include "tests/packages/addressable-assets/AddressableTest.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AddressableTests {

// Given to the window components of the fixture's templates by injection.
struct FixtureMarker {};

// The root component of the fixture's window templates; notes whether it was injected before Awake.
class FixtureWindow : public Engine::MonoBehaviour, public Engine::DI::Injectable<FixtureWindow> {
public:
    static void Describe(Engine::TypeDescription<FixtureWindow>& type) { (void)type; }
    void Construct(std::shared_ptr<FixtureMarker> given) { marker = std::move(given); }
    void Awake() override { injectedBeforeAwake = marker != nullptr; }

    std::shared_ptr<FixtureMarker> marker;
    bool injectedBeforeAwake = false;
};

class FixturePauseWindow : public FixtureWindow {
public:
    static void Describe(Engine::TypeDescription<FixturePauseWindow>& type) { type.Base<FixtureWindow>(); }
};

// A component no template of the fixture carries.
class FixtureOther : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<FixtureOther>& type) { (void)type; }
};

} // namespace AddressableTests

ENGINE_TYPE_NAME(AddressableTests::FixtureMarker, "Tests.FixtureMarker")
ENGINE_TYPE_NAME(AddressableTests::FixtureWindow, "Tests.FixtureWindow")
ENGINE_TYPE_NAME(AddressableTests::FixturePauseWindow, "Tests.FixturePauseWindow")
ENGINE_TYPE_NAME(AddressableTests::FixtureOther, "Tests.FixtureOther")

namespace AddressableTests {

// The client logger's lines go into the content logger's list, so their order shows.
class SharedClientLogger : public Kelmora::Logger::IClientLogger {
public:
    explicit SharedClientLogger(std::shared_ptr<RecordingLogger> into) : into(std::move(into)) {}
    void Log(const std::string& message) override { into->lines.push_back("client: " + message); }
    void LogError(const std::string& message) override { into->lines.push_back("client error: " + message); }

    std::shared_ptr<RecordingLogger> into;
};

// Keeps every handle it is told of.
class RecordingReport : public Kelmora::AddressableAssets::IDownloadReport {
public:
    void Report(Engine::Content::ContentHandle handle, Engine::CancellationToken token) override {
        (void)token;
        handles.push_back(handle);
    }
    std::vector<Engine::Content::ContentHandle> handles;
};

// Content packed with the pack tool's code into a temporary assets folder: three bundles in a chain,
//   windows (Windows/Pause, Windows/Derived) -> shared (Windows/Plain) -> base (Settings/Shared),
// used through file:// or (Serve) a loopback server, and a container with the content package
// installed and the bindings its users supply.
class ContentFixture : public AddressableTest {
public:
    ContentFixture();
    // Over an assets folder already packed (the committed content), used in place, read only.
    explicit ContentFixture(std::filesystem::path packedAssets);
    ~ContentFixture() override;

    std::filesystem::path Root() const { return root; }
    std::filesystem::path Remote() const { return root / "Content" / "Remote"; }
    void Serve();
    // Runs no-time frames until done (false after ten seconds of real time).
    bool Settle(const std::function<bool()>& done) { return TestSupport::RunUntil(*runtime, done); }
    template <class T>
    bool Settle(const Engine::TaskHandle<T>& task) {
        return Settle([&] { return task.IsCompleted(); });
    }
    // Downloads the bundles of a key into the cache.
    void Cache(const std::string& key);
    const Engine::Content::ContentCounters& Counters() const { return Engine::Content::ContentSystem::Counters(); }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return container->Resolve<std::shared_ptr<T>>();
    }

    TestSupport::TempFolder assets;
    std::filesystem::path root = assets.Path();
    std::optional<TestSupport::LoopbackServer> server;
    std::shared_ptr<Kelmora::AddressableAssets::Settings::AddressableSettings> settings =
        std::make_shared<Kelmora::AddressableAssets::Settings::AddressableSettings>();
    std::shared_ptr<RecordingReport> report = std::make_shared<RecordingReport>();
    std::shared_ptr<SharedClientLogger> clientLogger = std::make_shared<SharedClientLogger>(logger);
    std::shared_ptr<Engine::DI::DiContainer> container = Engine::DI::DiContainer::Create();

private:
    void Use(const std::filesystem::path& packed);
};

} // namespace AddressableTests

/*
 * Builds a temporary assets folder, packs it, and wires the content system, type registry, asset
 * database and injection container so that tests can load from it. Both constructors end in Use,
 * which does the process-wide set-up and the bindings; Serve then swaps file access for a loopback
 * server, and Cache runs a real download through whichever is configured. The asset database and
 * content system are global, so one fixture at a time can own them, and the destructor clears the
 * database again.
 */
#include "tests/packages/addressable-assets/support/ContentFixture.h"

#include "engine/content/ContentInvalidKeyException.h"

namespace AddressableTests {

namespace {

// Gives the JSON of a one-object prefab. An empty component leaves out the "components" array
// altogether, so ("window-plain", "Plain", "") gives {"guid": "window-plain", "objects": [{"id":
// 1, "name": "Plain"}]}. The arguments are pasted in unescaped, so they must not hold quotes or
// backslashes.
std::string Template(const std::string& guid, const std::string& name, const std::string& component) {
    std::string components = component.empty() ? "" : R"(, "components": [{"type": ")" + component + R"("}])";
    return R"({"guid": ")" + guid + R"(", "objects": [{"id": 1, "name": ")" + name + "\"" + components + "}]}";
}

} // namespace

ContentFixture::ContentFixture() {
    assets.Write("Windows/Pause.prefab.json", Template("window-pause", "Pause", "Tests.FixtureWindow"));
    assets.Write("Windows/Derived.prefab.json", Template("window-derived", "Derived", "Tests.FixturePauseWindow"));
    assets.Write("Windows/Plain.prefab.json", Template("window-plain", "Plain", ""));
    assets.Write("Settings/Shared.asset.json",
                 R"({"type": "Kelmora.AddressableAssets.Settings.AddressableSettings", "guid": "settings-shared",
                     "fields": {"retryCount": 4}})");
    // Same object name and component as Windows/Pause, so only the guid tells which copy was
    // loaded; the settings do the same with retryCount 4 against 2.
    assets.Write("Resources/Windows/Pause.prefab.json", Template("resource-pause", "Pause", "Tests.FixtureWindow"));
    assets.Write("Resources/Settings/Content.asset.json",
                 R"({"type": "Kelmora.AddressableAssets.Settings.AddressableSettings", "fields": {"retryCount": 2}})");
    assets.Write(Engine::Content::ContentPacker::ManifestPath, R"({"catalogId": "main", "bundles": [
        {"name": "base", "dependencies": [], "assets": [{"key": "Settings/Shared", "path": "Settings/Shared.asset.json"}]},
        {"name": "shared", "dependencies": ["base"], "assets": [{"key": "Windows/Plain", "path": "Windows/Plain.prefab.json"}]},
        {"name": "windows", "dependencies": ["shared"], "assets": [
            {"key": "Windows/Pause", "path": "Windows/Pause.prefab.json"},
            {"key": "Windows/Derived", "path": "Windows/Derived.prefab.json"}]}]})");
    // Packing reads the folder, so it comes after the last source file and the manifest are
    // written.
    Engine::Content::ContentPacker::Write(Root(), Engine::Content::ContentPacker::Pack(Root()));
    Use(Root());
}

ContentFixture::ContentFixture(std::filesystem::path packedAssets) {
    // Replaces the temp folder's path set by the member initialiser; the temp folder stays empty
    // in this case.
    root = std::move(packedAssets);
    Use(root);
}

// Types are registered before any content is opened, since prefabs name their components by
// registered type name.
void ContentFixture::Use(const std::filesystem::path& packed) {
    Kelmora::AddressableAssets::RegisterAddressableTypes();
    Engine::TypeRegistry::Register<FixtureWindow, FixturePauseWindow, FixtureOther>();
    Engine::Content::ContentCounters::Reset();
    Engine::AssetDatabase::SetMain(std::make_shared<Engine::AssetDatabase>(packed));
    // Starts from the default options each time, which also drops a server address left by an
    // earlier test's Serve.
    Engine::Content::ContentSystem::Configure(Engine::Content::ContentOptions::Defaults(Root()));

    container->Bind<Kelmora::AddressableAssets::Logging::IAddressableLogger>().FromInstance(logger).AsSingle();
    container->Bind<Kelmora::Logger::IClientLogger>().FromInstance(clientLogger).AsSingle();
    container->Bind<Kelmora::AddressableAssets::IDownloadReport>().FromInstance(report).AsSingle();
    container->BindInterfacesAndSelfTo<Kelmora::AddressableAssets::HandleMemoryCache>().AsSingle();
    container->Bind<FixtureMarker>().AsSingle();
    container->Install<Kelmora::AddressableAssets::AddressableInstaller>(settings);
}

ContentFixture::~ContentFixture() {
    // Explicit order: the container and its services go first, while the runtime, server and asset
    // database they may use still exist.
    container.reset();
    runtime.reset();
    server.reset();
    Engine::AssetDatabase::SetMain(nullptr);
}

// Call before loading anything that should come over HTTP. The server starts first because its
// base URL goes into the options.
void ContentFixture::Serve() {
    server.emplace(Remote());
    Engine::Content::ContentOptions options = Engine::Content::ContentOptions::Defaults(Root());
    options.remoteBaseUrl = server->BaseUrl();
    Engine::Content::ContentSystem::Configure(options);
}

// A failed ASSERT returns from this helper only, not from the calling test. Both handles are
// released at the end, so the fixture itself holds none afterwards.
void ContentFixture::Cache(const std::string& key) {
    auto locations = Engine::Content::ContentSystem::LoadResourceLocationsAsync({key}, Engine::Content::MergeMode::Union);
    ASSERT_TRUE(Settle([&] { return locations.IsDone(); }));
    auto download = Engine::Content::ContentSystem::DownloadDependenciesAsync(locations.Result());
    ASSERT_TRUE(Settle([&] { return download.IsDone(); }));
    ASSERT_EQ(download.Status(), Engine::Content::ContentOperationStatus::Succeeded);
    download.Release();
    locations.Release();
}

} // namespace AddressableTests

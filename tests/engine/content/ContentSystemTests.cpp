/*
 * Drives ContentSystem through whole operations: queries, downloads, asset and scene loads,
 * catalog updates and cache cleaning. Each test starts an operation, runs Settle on its handle,
 * and only then reads the outcome; the tests that fetch from the local server call Serve first.
 * Remote() is the folder with the server's files and Cache() the one where fetched bundles land,
 * so tests change files in either to provoke a case. Failures are judged by exception type: a bad
 * key, a failed transfer and an unreadable bundle stay distinct. Handles keep bundles loaded, so
 * the order of Release calls is part of what is tested.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/content/BundleCache.h"
#include "engine/content/ContentInvalidKeyException.h"
#include "engine/content/ContentOperationException.h"
#include "engine/content/ContentPacker.h"
#include "engine/content/ContentProviderException.h"
#include "engine/content/ContentRemoteProviderException.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Sprite.h"
#include "tests/engine/content/ContentTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Engine::Content;
using Engine::ExceptionAs;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ContentSystemTest : public ContentTests::ContentTest {};

// Looks through the whole tree for .tmp files, which would be the remains of an unfinished write.
bool HasTemporaryFiles(const std::filesystem::path& folder) {
    // Given an error code, the iterator does not throw when the folder is missing but becomes the
    // end iterator. A cache that was never created therefore counts as having no temporary files.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        if (it->path().extension() == ".tmp")
            return true;
    return false;
}

} // namespace

TEST_F(ContentSystemTest, LocationsHaveATextFormAKeyAndTheirBundleChain) {
    Serve();
    // Skins/Cat and skin-cat are the key and the guid of one asset, and Nope matches nothing. The
    // union holds that asset once, and the unknown key does not fail the query.
    auto query = ContentSystem::LoadResourceLocationsAsync({"Skins/Cat", "skin-cat", "Nope"}, MergeMode::Union);
    ASSERT_TRUE(Settle(query));
    ASSERT_EQ(query.Status(), ContentOperationStatus::Succeeded);
    ASSERT_EQ(query.Result().size(), 1u);
    const auto& skin = *query.Result()[0];
    EXPECT_EQ(skin.ToString(), "Gameplay/Skins/CatSkin.prefab.json");
    EXPECT_EQ(skin.PrimaryKey(), "Skins/Cat");
    EXPECT_EQ(skin.ResourceType(), "Engine.ObjectTemplate");
    // Dependencies form a chain: the asset points to its bundle skins, which in turn points to
    // art.
    ASSERT_EQ(skin.Dependencies().size(), 1u);
    const auto& skins = *skin.Dependencies()[0];
    EXPECT_EQ(skins.PrimaryKey(), "skins");
    EXPECT_EQ(skins.ToString(), server->BaseUrl() + "/skins.bundle");
    ASSERT_NE(skins.Data(), nullptr);
    // Nothing is cached yet, so the size still to fetch is the whole bundle.
    EXPECT_EQ(skins.Data()->ComputeSize(), SizeOf("skins"));
    ASSERT_EQ(skins.Dependencies().size(), 1u);
    EXPECT_EQ(skins.Dependencies()[0]->PrimaryKey(), "art");

    // A query that finds nothing succeeds with an empty list. GetDownloadSizeAsync treats the same
    // key as an error.
    auto unknown = ContentSystem::LoadResourceLocationsAsync({"Nope"}, MergeMode::Union);
    ASSERT_TRUE(Settle(unknown));
    EXPECT_EQ(unknown.Status(), ContentOperationStatus::Succeeded);
    EXPECT_TRUE(unknown.Result().empty());
    // The key exists but belongs to a mesh, so the type filter removes it.
    auto typed = ContentSystem::LoadResourceLocationsAsync({"Meshes/Cat"}, MergeMode::Union, "Engine.Sprite");
    ASSERT_TRUE(Settle(typed));
    EXPECT_TRUE(typed.Result().empty());
    // Intersection keeps locations that match both keys, and no asset here has the two.
    auto both = ContentSystem::LoadResourceLocationsAsync({"Meshes/Cat", "Skins/Cat"}, MergeMode::Intersection);
    ASSERT_TRUE(Settle(both));
    EXPECT_TRUE(both.Result().empty());
}

TEST_F(ContentSystemTest, DownloadingFetchesEachBundleOnceIntoTheCacheAndThenNothingIsLeftToFetch) {
    Serve();
    auto size = ContentSystem::GetDownloadSizeAsync({"Skins/Cat", "Meshes/Cat", "Materials/Unit"});
    ASSERT_TRUE(Settle(size));
    // Three keys lead to two bundles, and a bundle shared by several keys is counted once.
    EXPECT_EQ(size.Result(), SizeOf("skins") + SizeOf("art"));

    auto query = ContentSystem::LoadResourceLocationsAsync({"Skins/Cat", "Meshes/Cat"}, MergeMode::Union);
    ASSERT_TRUE(Settle(query));
    auto download = ContentSystem::DownloadDependenciesAsync(query.Result());
    // Asked for while the first download is still running. It joins the same transfers, which is
    // why the counter below stands at 2, one for skins and one for art, and not at 4.
    auto again = ContentSystem::DownloadDependenciesAsync(query.Result());
    EXPECT_FALSE(download.IsDone());
    EXPECT_LT(download.PercentComplete(), 1.0f);
    ASSERT_TRUE(Settle(download));
    ASSERT_TRUE(Settle(again));
    EXPECT_EQ(download.Status(), ContentOperationStatus::Succeeded);
    EXPECT_EQ(ContentSystem::Counters().transfersStarted, 2);
    const DownloadStatus status = download.GetDownloadStatus();
    EXPECT_EQ(status.TotalBytes, SizeOf("skins") + SizeOf("art"));
    EXPECT_EQ(status.DownloadedBytes, status.TotalBytes);
    EXPECT_EQ(status.Percent(), 1.0f);
    EXPECT_EQ(download.PercentComplete(), 1.0f);

    // A cached bundle lies at name/hash under the cache folder, so two versions of one bundle
    // never share a file.
    const std::string skinsHash = query.Result()[0]->Dependencies()[0]->Data()->Hash();
    EXPECT_EQ(Engine::AtomicFile::ReadAll(Cache() / "skins" / skinsHash),
              Engine::AtomicFile::ReadAll(Remote() / "skins.bundle"));
    EXPECT_FALSE(HasTemporaryFiles(Cache()));
    // The size is worked out when asked for, not when the location was made: a location queried
    // before the download now reports 0.
    EXPECT_EQ(query.Result()[0]->Dependencies()[0]->Data()->ComputeSize(), 0);
    auto after = ContentSystem::GetDownloadSizeAsync({"Skins/Cat"});
    ASSERT_TRUE(Settle(after));
    EXPECT_EQ(after.Result(), 0);

    auto cached = ContentSystem::DownloadDependenciesAsync(query.Result());
    // No Settle is needed: with both bundles cached the operation is finished when the call
    // returns. Its total is 0 bytes because cached bundles do not count as downloads.
    EXPECT_TRUE(cached.IsDone());
    EXPECT_EQ(cached.GetDownloadStatus().TotalBytes, 0);
    EXPECT_EQ(ContentSystem::Counters().transfersStarted, 2);
}

TEST_F(ContentSystemTest, UnknownKeysAndWrongTypesAreInvalidKeysNotOperationErrors) {
    auto size = ContentSystem::GetDownloadSizeAsync({"Meshes/Cat", "Windows/Missing"});
    ASSERT_TRUE(Settle(size));
    ASSERT_EQ(size.Status(), ContentOperationStatus::Failed);
    const auto* invalid = ExceptionAs<ContentInvalidKeyException>(size.OperationException());
    ASSERT_NE(invalid, nullptr);
    // One known key does not rescue the request: the operation fails and names the key it could
    // not find.
    EXPECT_EQ(invalid->Key(), "Windows/Missing");
    // The invalid key exception is not a kind of ContentOperationException, so code that handles
    // just the latter will miss it.
    EXPECT_EQ(ExceptionAs<ContentOperationException>(size.OperationException()), nullptr);

    // Here the key is known but leads to a mesh. A wrong type is reported in the same way as an
    // unknown key.
    auto wrongType = ContentSystem::LoadAssetAsync<Engine::Sprite>("Meshes/Cat");
    ASSERT_TRUE(Settle(wrongType));
    const auto* wrong = ExceptionAs<ContentInvalidKeyException>(wrongType.OperationException());
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->Key(), "Meshes/Cat");
    // Both requests fail on the catalog alone, before any transfer starts.
    EXPECT_EQ(ContentSystem::Counters().transfersStarted, 0);
}

TEST_F(ContentSystemTest, ConcurrentLoadsShareTransfersAndPackedReferencesResolveInLoadedBundlesFirst) {
    Serve();
    auto skin = ContentSystem::LoadAssetAsync<Engine::ObjectTemplate>("Skins/Cat");
    // Loads the same asset by its guid, and must end with the same object as the load by key.
    auto skinAgain = ContentSystem::LoadAssetAsync<Engine::ObjectTemplate>("skin-cat");
    auto mesh = ContentSystem::LoadAssetAsync<Engine::Mesh>("Meshes/Cat");
    ASSERT_TRUE(Settle(skin));
    ASSERT_TRUE(Settle(skinAgain));
    ASSERT_TRUE(Settle(mesh));
    ASSERT_EQ(skin.Status(), ContentOperationStatus::Succeeded) << Engine::DescribeException(skin.OperationException());
    // Three loads need skins once and art once, so two transfers serve them all, while the
    // operation counter still shows three.
    EXPECT_EQ(ContentSystem::Counters().transfersStarted, 2);
    EXPECT_EQ(ContentSystem::Counters().Started("LoadAsset"), 3);
    EXPECT_EQ(skin.Result(), skinAgain.Result());
    EXPECT_TRUE(ContentSystem::IsBundleLoaded("skins"));

    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
    Engine::GameObject* clone = Engine::Instantiate(skin.Result());
    ASSERT_NE(clone, nullptr);
    auto* renderer = clone->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The skin refers to its mesh by path. With art loaded, that path resolves to the bundle's
    // mesh, the very object the mesh handle holds.
    EXPECT_EQ(renderer->sharedMesh(), mesh.Result());
    // The main asset database can load the same path too, but gives a different object. If the
    // reference went there, the skin and the mesh handle would no longer share one mesh.
    EXPECT_NE(renderer->sharedMesh(), Engine::AssetDatabase::Main()->Load("Gameplay/Meshes/Cat.asset.json"));
    auto* animator = clone->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The controller shows the other route: a path that the loaded bundles do not hold falls back
    // to the main asset database.
    EXPECT_EQ(animator->runtimeAnimatorController(),
              Engine::AssetDatabase::Main()->Load<Engine::AnimatorController>("Gameplay/Animations/Unit.asset.json"));

    // Bundles stay loaded while a handle needs them. Both skin handles hold skins, so it goes with
    // the second release; art is also needed by the mesh and outlasts the skins until that handle
    // is released.
    skin.Release();
    EXPECT_TRUE(ContentSystem::IsBundleLoaded("skins"));
    skinAgain.Release();
    EXPECT_FALSE(ContentSystem::IsBundleLoaded("skins"));
    EXPECT_TRUE(ContentSystem::IsBundleLoaded("art"));
    mesh.Release();
    EXPECT_FALSE(ContentSystem::IsBundleLoaded("art"));
}

TEST_F(ContentSystemTest, FailedFetchesAreRemoteErrorsWrappedByTheLoadAndLeaveNothingInTheCache) {
    // One way to break the fetch: a label for failure output, the step that does the damage, and a
    // piece of text the error message must contain.
    struct Case {
        const char* what;
        std::function<void(ContentSystemTest&)> spoil;
        std::string expected;
    };
    const Case cases[] = {
        {"HTTP status", [](ContentSystemTest& t) { t.server->FailWith(500); }, "HTTP 500"},
        {"size", [](ContentSystemTest& t) {
             // One extra space makes the file a byte longer than the catalog says, so the size
             // check refuses it.
             Engine::AtomicFile::Write(t.Remote() / "art.bundle",
                                       Engine::AtomicFile::ReadAll(t.Remote() / "art.bundle") + " ");
         }, "bytes; the catalog says"},
        {"hash", [](ContentSystemTest& t) {
             std::string bytes = Engine::AtomicFile::ReadAll(t.Remote() / "art.bundle");
             // Swaps a single byte for a space, or for a tab if it was a space already. The length
             // stays the same, so the size check passes and the hash has to catch the change.
             bytes[bytes.size() - 2] = bytes[bytes.size() - 2] == ' ' ? '\t' : ' ';
             Engine::AtomicFile::Write(t.Remote() / "art.bundle", bytes);
         }, "has the hash"},
        {"curl", [](ContentSystemTest& t) { t.UseRemote("file://" + (t.Root() / "nowhere").string()); }, "curl error 37"},
    };
    Serve();
    const std::string original = Engine::AtomicFile::ReadAll(Remote() / "art.bundle");
    for (const Case& c : cases) {
        // Undoes the previous case before applying the next: the server's forced status, the
        // remote address and the bundle's bytes. Without this, a later case could fail for an
        // earlier reason.
        server->FailWith(0);
        UseRemote(server->BaseUrl());
        Engine::AtomicFile::Write(Remote() / "art.bundle", original);
        c.spoil(*this);
        auto mesh = ContentSystem::LoadAssetAsync<Engine::Mesh>("Meshes/Cat");
        ASSERT_TRUE(Settle(mesh)) << c.what;
        ASSERT_EQ(mesh.Status(), ContentOperationStatus::Failed) << c.what;
        // The error has two layers: the load's own operation exception outside, and inside it the
        // remote exception that knows the cause and the bundle's location.
        const auto* operation = ExceptionAs<ContentOperationException>(mesh.OperationException());
        ASSERT_NE(operation, nullptr) << c.what;
        EXPECT_EQ(ExceptionAs<ContentProviderException>(mesh.OperationException()), nullptr) << c.what;
        const auto* remote = ExceptionAs<ContentRemoteProviderException>(operation->InnerException());
        ASSERT_NE(remote, nullptr) << c.what;
        EXPECT_NE(remote->Message().find(c.expected), std::string::npos) << remote->Message();
        ASSERT_NE(remote->Location(), nullptr);
        EXPECT_EQ(remote->Location()->PrimaryKey(), "art");
        // A refused bundle must not enter the cache, or the next load would take it from there
        // without fetching it again.
        EXPECT_TRUE(BundleCache(Cache()).Stored().empty()) << c.what;
        EXPECT_FALSE(HasTemporaryFiles(Cache())) << c.what;
        mesh.Release();
    }
    server->FailWith(0);
    UseRemote(server->BaseUrl());
    Engine::AtomicFile::Write(Remote() / "art.bundle", original);
    // A location without dependencies or data has nothing to fetch, so its download succeeds.
    auto download = ContentSystem::DownloadDependenciesAsync(
        {std::make_shared<ResourceLocation>("x", "x", "Engine.Mesh", Locations{}, nullptr)});
    ASSERT_TRUE(Settle(download));
    EXPECT_EQ(download.Status(), ContentOperationStatus::Succeeded);
    // The same load works once the remote is restored, so the earlier failures were not
    // remembered.
    auto mesh = ContentSystem::LoadAssetAsync<Engine::Mesh>("Meshes/Cat");
    ASSERT_TRUE(Settle(mesh));
    EXPECT_EQ(mesh.Status(), ContentOperationStatus::Succeeded);
}

TEST_F(ContentSystemTest, ADamagedBundleOrAMissingAssetIsAProviderError) {
    Serve();
    auto query = ContentSystem::LoadResourceLocationsAsync({"Meshes/Cat"}, MergeMode::Union);
    ASSERT_TRUE(Settle(query));
    const auto& art = *query.Result()[0]->Dependencies()[0]->Data();
    // The broken text is stored under the hash the catalog expects, so the bundle passes for
    // cached. The load reads it from there, and the error is a provider error without a remote
    // part.
    Engine::AtomicFile::Write(Cache() / "art" / art.Hash(), "{not a bundle");
    auto damaged = ContentSystem::LoadAssetAsync<Engine::Mesh>("Meshes/Cat");
    ASSERT_TRUE(Settle(damaged));
    const auto* provider = ExceptionAs<ContentProviderException>(damaged.OperationException());
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(ExceptionAs<ContentRemoteProviderException>(damaged.OperationException()), nullptr);
    EXPECT_EQ(provider->Location()->PrimaryKey(), "art");
    EXPECT_NE(provider->Message().find("damaged"), std::string::npos);

    // Removes the broken file, so the next load has to fetch a good copy of art.
    ContentSystem::ClearCache();
    Engine::Json catalog = Engine::AssetDatabase::Main()->ReadJson("Content/catalog.json");
    // Adds an entry for an asset that art does not contain. The key is then valid and the bundle
    // arrives intact, so the failure comes from the lookup inside the bundle and names the asset's
    // location, not the bundle's.
    catalog["entries"].push_back({{"key", "Ghost"}, {"guid", ""}, {"type", "Engine.Mesh"},
                                  {"path", "Gameplay/Meshes/Ghost.asset.json"}, {"bundle", "art"}});
    Engine::AssetDatabase::Main()->WriteJson("Content/catalog.json", catalog);
    UseRemote(server->BaseUrl());
    auto ghost = ContentSystem::LoadAssetAsync<Engine::Mesh>("Ghost");
    ASSERT_TRUE(Settle(ghost));
    const auto* missing = ExceptionAs<ContentProviderException>(ghost.OperationException());
    ASSERT_NE(missing, nullptr) << Engine::DescribeException(ghost.OperationException());
    EXPECT_EQ(missing->Message(), "The bundle art has no asset Gameplay/Meshes/Ghost.asset.json.");
    EXPECT_EQ(missing->Location()->PrimaryKey(), "Ghost");
}

TEST_F(ContentSystemTest, FailedOperationsGoToTheHookWhichLogsUntilCleared) {
    auto capture = TestSupport::LogCapture::Install();
    auto first = ContentSystem::GetDownloadSizeAsync({"Nope"});
    ASSERT_TRUE(Settle(first));
    // The hook in place at the start writes failures to the log as exceptions.
    EXPECT_TRUE(capture->Contains(Engine::LogType::Exception, "No content location has the key 'Nope'."));
    ContentSystem::SetFailureHook(nullptr);
    EXPECT_FALSE(ContentSystem::HasFailureHook());
    // The failure below must add no line now that the hook is cleared.
    const std::size_t lines = capture->lines.size();
    auto second = ContentSystem::GetDownloadSizeAsync({"Nope"});
    ASSERT_TRUE(Settle(second));
    EXPECT_EQ(capture->lines.size(), lines);
    int seen = 0;
    // A hook gets the failed handle and the error. Both must refer to the same exception object,
    // not just to an equal one.
    ContentSystem::SetFailureHook([&](const ContentHandle& handle, std::exception_ptr error) {
        ++seen;
        EXPECT_EQ(handle.OperationException(), error);
    });
    auto third = ContentSystem::LoadAssetAsync<Engine::Mesh>("Nope");
    ASSERT_TRUE(Settle(third));
    EXPECT_EQ(seen, 1);
    capture->Uninstall();
}

TEST_F(ContentSystemTest, CountersFollowOperationsByKindAndLiveHandles) {
    // With false the handle stays valid after completion, so its result can be read and it must be
    // released by hand.
    auto init = ContentSystem::InitializeAsync(false);
    ASSERT_TRUE(Settle(init));
    EXPECT_TRUE(init.Result());
    // Without the argument the handle releases itself when the operation completes, so it is
    // invalid here and does not count as live. That leaves init as the one live handle.
    auto automatic = ContentSystem::InitializeAsync();
    ASSERT_TRUE(Settle(automatic));
    EXPECT_FALSE(automatic.IsValid());
    EXPECT_EQ(ContentSystem::Counters().Started("Initialize"), 2);
    EXPECT_EQ(ContentSystem::Counters().liveHandles, 1);
    auto size = ContentSystem::GetDownloadSizeAsync({"Meshes/Cat"});
    // Counted as live from the moment the call returns, before the operation has settled.
    EXPECT_EQ(ContentSystem::Counters().liveHandles, 2);
    init.Release();
    size.Release();
    EXPECT_EQ(ContentSystem::Counters().liveHandles, 0);
    // Started counts are totals: releasing the handle lowers liveHandles but not this number.
    EXPECT_EQ(ContentSystem::Counters().Started("GetDownloadSize"), 1);
    EXPECT_THROW(size.Release(), Engine::InvalidOperationException);
}

TEST_F(ContentSystemTest, CatalogUpdatesAreFoundFetchedStoredAndCleanTheCache) {
    Serve();
    auto none = ContentSystem::CheckForCatalogUpdates(false);
    ASSERT_TRUE(Settle(none));
    ASSERT_EQ(none.Status(), ContentOperationStatus::Succeeded) << Engine::DescribeException(none.OperationException());
    EXPECT_TRUE(none.Result().empty());

    auto oldLocations = ContentSystem::LoadResourceLocationsAsync({"Meshes/Cat"}, MergeMode::Union);
    ASSERT_TRUE(Settle(oldLocations));
    // True releases the handle on completion. The files stay in the cache, as the check on the old
    // art bundle shows.
    auto download = ContentSystem::DownloadDependenciesAsync(oldLocations.Result(), true);
    ASSERT_TRUE(Settle(download));
    const std::string oldArt = oldLocations.Result()[0]->Dependencies()[0]->Data()->Hash();
    ASSERT_TRUE(BundleCache(Cache()).IsCached("art", oldArt));

    // A new version on the server: one more asset in the art bundle.
    Engine::Json manifest = Engine::AssetDatabase::Main()->ReadJson(ContentPacker::ManifestPath);
    // New content gives the bundle a new hash, so the cached copy of art now belongs to an old
    // version.
    manifest["bundles"][0]["assets"].push_back({{"key", "Meshes/Crab"}, {"path", "Gameplay/Meshes/Crab.asset.json"}});
    Engine::AssetDatabase::Main()->WriteJson(ContentPacker::ManifestPath, manifest);
    auto packed = ContentPacker::Pack(Root());
    // Leaves the local catalog as it was, so that just the remote folder moves ahead. Writing both
    // would leave no difference for the update check to find.
    packed.erase("Content/catalog.json");
    ContentPacker::Write(Root(), packed);

    auto found = ContentSystem::CheckForCatalogUpdates(false);
    ASSERT_TRUE(Settle(found));
    EXPECT_EQ(found.Result(), std::vector<std::string>{"ArenaContent"});
    // Takes the ids found by the check. The first flag cleans the bundle cache after the update,
    // the second would release the handle on completion.
    auto update = ContentSystem::UpdateCatalogs(found.Result(), true, false);
    ASSERT_TRUE(Settle(update));
    ASSERT_EQ(update.Status(), ContentOperationStatus::Succeeded) << Engine::DescribeException(update.OperationException());
    EXPECT_EQ(update.Result(), std::vector<std::string>{"ArenaContent"});
    // The fetched catalog is stored under its id, with the same text as on the server.
    EXPECT_EQ(Engine::AtomicFile::ReadAll(ContentSystem::Options().catalogFolder / "ArenaContent.json"),
              packed.at("Content/Remote/catalog.json"));
    // The new catalog no longer names the old hash of art, so cleaning removed that version.
    EXPECT_FALSE(BundleCache(Cache()).IsCached("art", oldArt));
    // Meshes/Crab exists in the new catalog alone, so this load proves that the update is in use
    // without a restart.
    auto crab = ContentSystem::LoadAssetAsync<Engine::Mesh>("Meshes/Crab");
    ASSERT_TRUE(Settle(crab));
    EXPECT_EQ(crab.Status(), ContentOperationStatus::Succeeded);
    auto current = ContentSystem::CheckForCatalogUpdates(false);
    ASSERT_TRUE(Settle(current));
    EXPECT_TRUE(current.Result().empty());

}

TEST_F(ContentSystemTest, ATamperedRemoteCatalogIsARemoteErrorAndChangesNothing) {
    Serve();
    Engine::Json catalog = Engine::JsonFile::Read(Remote() / "catalog.json", "catalog.json");
    // Changes a key but keeps the hash recorded in the catalog, so contents and hash no longer
    // agree.
    catalog["entries"][0]["key"] = "Tampered";
    Engine::AtomicFile::Write(Remote() / "catalog.json", catalog.dump(2));
    auto update = ContentSystem::UpdateCatalogs({"ArenaContent"}, false, false);
    ASSERT_TRUE(Settle(update));
    ASSERT_EQ(update.Status(), ContentOperationStatus::Failed);
    const auto* operation = ExceptionAs<ContentOperationException>(update.OperationException());
    ASSERT_NE(operation, nullptr);
    EXPECT_NE(ExceptionAs<ContentRemoteProviderException>(operation->InnerException()), nullptr);
    // A refused catalog must not be stored, or it could be picked up in place of the good one
    // later.
    EXPECT_FALSE(std::filesystem::exists(ContentSystem::Options().catalogFolder / "ArenaContent.json"));
    // An id that belongs to no catalog fails the operation instead of being skipped.
    auto unknown = ContentSystem::UpdateCatalogs({"Other"}, false, false);
    ASSERT_TRUE(Settle(unknown));
    EXPECT_EQ(unknown.Status(), ContentOperationStatus::Failed);
}

TEST_F(ContentSystemTest, CleaningDropsBundlesNoCatalogNamesAndClearingDropsAllButLoadedOnes) {
    Serve();
    auto mesh = ContentSystem::LoadAssetAsync<Engine::Mesh>("Meshes/Cat");
    auto skin = ContentSystem::LoadResourceLocationsAsync({"Skins/Cat"}, MergeMode::Union);
    ASSERT_TRUE(Settle(mesh));
    ASSERT_TRUE(Settle(skin));
    // Brings skins into the cache next to art. The mesh handle keeps art loaded, while nothing
    // holds skins once this download has released itself.
    auto download = ContentSystem::DownloadDependenciesAsync(skin.Result(), true);
    ASSERT_TRUE(Settle(download));
    // Plants a bundle in the cache's name/hash layout that no catalog names. Cleaning has to
    // remove it together with its folder, and leave art and skins.
    Engine::AtomicFile::Write(Cache() / "retired" / "0123", "old");
    auto clean = ContentSystem::CleanBundleCache(false);
    ASSERT_TRUE(Settle(clean));
    EXPECT_TRUE(clean.Result());
    auto stored = BundleCache(Cache()).Stored();
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(Cache() / "retired"));

    // Clearing goes further than cleaning and drops bundles the catalog still names, but it passes
    // over loaded ones and still returns true.
    EXPECT_TRUE(ContentSystem::ClearCache());
    stored = BundleCache(Cache()).Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.begin()->first, "art");
    // With the last handle gone art is no longer loaded, so a second clearing empties the cache.
    mesh.Release();
    ContentSystem::ClearCache();
    EXPECT_TRUE(BundleCache(Cache()).Stored().empty());
}

TEST_F(ContentSystemTest, ContentScenesLoadAdditivelyAndUnloadOnce) {
    // The scene's one object refers to a mesh packed in art, so the new levels bundle has to list
    // art as a dependency.
    assets.Write("Levels/Room.scene.json", R"({"objects": [{"id": 1, "name": "Lamp",
        "components": [{"type": "Engine.SkinnedMeshRenderer", "fields": {"sharedMesh": "Gameplay/Meshes/Cat.asset.json"}}]}]})");
    Engine::Json manifest = Engine::AssetDatabase::Main()->ReadJson(ContentPacker::ManifestPath);
    manifest["bundles"].push_back({{"name", "levels"}, {"dependencies", {"art"}},
                                   {"assets", {{{"key", "Room"}, {"path", "Levels/Room.scene.json"}}}}});
    Engine::AssetDatabase::Main()->WriteJson(ContentPacker::ManifestPath, manifest);
    // Pack reads the manifest, so the manifest is written first. Both catalogs are written this
    // time, so the key Room is known without an update.
    ContentPacker::Write(Root(), ContentPacker::Pack(Root()));
    Serve();
    auto first = ContentSystem::LoadSceneAsync("Room", Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(Settle(first));
    ASSERT_EQ(first.Status(), ContentOperationStatus::Succeeded) << Engine::DescribeException(first.OperationException());
    const Engine::Scene scene = first.Result().Scene();
    ASSERT_TRUE(scene.isLoaded());
    EXPECT_EQ(scene.name(), "Room");
    ASSERT_EQ(scene.rootCount(), 1);
    auto* lamp = scene.GetRootGameObjects()[0]->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(lamp, nullptr);
    auto mesh = ContentSystem::LoadAssetAsync<Engine::Mesh>("Meshes/Cat");
    ASSERT_TRUE(Settle(mesh));
    // References inside a packed scene resolve to the bundle's objects, as they do for packed
    // templates.
    EXPECT_EQ(lamp->sharedMesh(), mesh.Result());
    mesh.Release();
    EXPECT_TRUE(ContentSystem::IsBundleLoaded("levels"));

    auto unload = ContentSystem::UnloadSceneAsync(first.Result(), false);
    // Asked for before the first unload has settled. A scene is unloaded once, so this second
    // request ends with an operation error while the first succeeds.
    auto twice = ContentSystem::UnloadSceneAsync(first.Result(), false);
    ASSERT_TRUE(Settle(unload));
    ASSERT_TRUE(Settle(twice));
    EXPECT_EQ(unload.Status(), ContentOperationStatus::Succeeded);
    EXPECT_NE(ExceptionAs<ContentOperationException>(twice.OperationException()), nullptr);
    EXPECT_FALSE(scene.isLoaded());
    // Unloading also released the handle that loaded the scene, and with it the levels bundle.
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(ContentSystem::IsBundleLoaded("levels"));
    // A SceneInstance can still be made from a scene that is gone, but unloading it is an error.
    auto gone = ContentSystem::UnloadSceneAsync(SceneInstance(scene), false);
    ASSERT_TRUE(Settle(gone));
    const auto* error = ExceptionAs<ContentOperationException>(gone.OperationException());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Message(), "The scene  is not loaded.");

    // In this release mode unloading the scene leaves the loading handle valid. The bundle
    // therefore stays loaded until the explicit Release below.
    auto kept = ContentSystem::LoadSceneAsync("Room", Engine::LoadSceneMode::Additive, true, 100,
                                              SceneReleaseMode::OnlyReleaseSceneOnHandleRelease);
    ASSERT_TRUE(Settle(kept));
    auto unloadKept = ContentSystem::UnloadSceneAsync(kept.Result());
    ASSERT_TRUE(Settle(unloadKept));
    EXPECT_TRUE(kept.IsValid());
    EXPECT_TRUE(ContentSystem::IsBundleLoaded("levels"));
    kept.Release();
    EXPECT_FALSE(ContentSystem::IsBundleLoaded("levels"));
}

TEST_F(ContentSystemTest, TheDefaultRemoteIsTheShippedRemoteFolderByFileUrl) {
    ContentSystem::Configure(ContentOptions::Defaults(KELMORA_SOURCE_DIR "/assets"));
    // Searching backwards from position 0 can match just at the start, so a result of 0 means the
    // address begins with this prefix.
    EXPECT_EQ(ContentSystem::Options().remoteBaseUrl.rfind("file:///", 0), 0u);
    EXPECT_NE(ContentSystem::Options().remoteBaseUrl.find("/assets/Content/Remote"), std::string::npos);
    // No server runs here: the sprite's bundle is fetched through the file URL.
    auto sprite = ContentSystem::LoadAssetAsync<Engine::Sprite>("Sprites/BoostButton");
    ASSERT_TRUE(Settle(sprite));
    ASSERT_EQ(sprite.Status(), ContentOperationStatus::Succeeded)
        << Engine::DescribeException(sprite.OperationException());
    EXPECT_NE(sprite.Result(), nullptr);
    // The space becomes %20 and the # becomes %23. Left as it is, a # would start the URL's
    // fragment and cut the path off after b.
    EXPECT_EQ(ContentOptions::FileUrl("/tmp/a b#c"), "file:///tmp/a%20b%23c");
}

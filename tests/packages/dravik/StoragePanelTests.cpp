/*
 * Checks the storage panel's delete buttons and its data version label against real files in a
 * temporary folder. The fixture puts one file in the folder's root and one chunk file in its
 * Storage subfolder, so each button's reach shows in which file is left. Fakes record the reload
 * and the popup message that follow a deletion. The version tests enable and tick the panel by
 * hand to pin down when the label is refreshed.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/uidoc/Label.h"
#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/FileStoragePersistence.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"
#include "packages/dravik/Runtime/Panels/Storage/StoragePanelController.h"
#include "packages/dravik/Runtime/Scripts/DravikTypes.h"
#include "tests/packages/dravik/support/ConsoleTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using Kelmora::Dravik::Panels::Storage::StoragePanelController;
using Kelmora::DataStorage::Versioning::DataVersionChunk;
namespace fs = std::filesystem;

namespace {

constexpr const char* storageDocument = R"([
  {"type": "Label", "name": "data-version"},
  {"type": "Button", "name": "persistent-delete"},
  {"type": "Button", "name": "storage-delete"},
  {"type": "Button", "name": "all-delete"}])";

class StoragePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelmora::Dravik::DravikTypes::Register();
        // One file for each kind of data: the first belongs to the persistent manager's folder,
        // the second to the chunk storage one level below it. The names decide which button
        // removes them.
        folder.Write("data_SessionData.dat", "x");
        folder.Write("Storage/game-state.json", "{}");
    }

    std::string Version() const { return shown.view->Q<Engine::UIElements::Label>("data-version")->text(); }
    bool TypedFileLeft() const { return fs::exists(folder.Path() / "data_SessionData.dat"); }
    bool ChunkFileLeft() const { return fs::exists(folder.Path() / "Storage" / "game-state.json"); }

    Engine::EngineRuntime runtime;
    TestSupport::TempFolder folder;
    std::shared_ptr<Kelmora::DataStorage::DataStorage> storage = std::make_shared<Kelmora::DataStorage::DataStorage>(
        std::make_shared<Kelmora::DataStorage::FileStoragePersistence>(folder.Path() / "Storage", "json"),
        Kelmora::DataStorage::DataStorage::CreateSerializerSettings());
    ConsoleTests::FakePopup popup;
    std::shared_ptr<ConsoleTests::FakeReloader> reloader = std::make_shared<ConsoleTests::FakeReloader>();
    ConsoleTests::ShownView shown{ConsoleTests::Document("StoragePanel", storageDocument)->Instantiate()};
    // Built from the view, storage, folder, popup and reloader above, so it must be declared after
    // them. It holds a plain pointer to the popup, which outlives it because members are destroyed
    // in reverse order.
    StoragePanelController panel{shown.view, storage,
                                 std::make_shared<Kelmora::Common::Storage::PersistentStorageManager>(folder.Path()),
                                 &popup, reloader};
};

// The two flags state which files must still exist after the click, so a button that deletes too
// much fails just as one that deletes too little.
struct DeleteCase {
    const char* button;
    const char* message;
    bool typedFileLeft;
    bool chunkFileLeft;
};

class StoragePanelDelete : public StoragePanelTest, public ::testing::WithParamInterface<DeleteCase> {};

} // namespace

TEST_P(StoragePanelDelete, EachButtonDeletesItsDataReloadsAndSaysSo) {
    const DeleteCase& action = GetParam();
    panel.Enable();
    ConsoleTests::Click(*shown.view, action.button);
    EXPECT_EQ(TypedFileLeft(), action.typedFileLeft);
    EXPECT_EQ(ChunkFileLeft(), action.chunkFileLeft);
    // Exactly one reload and one message are expected, also for the button that clears both kinds
    // of data.
    EXPECT_EQ(reloader->reloads, 1);
    EXPECT_EQ(popup.messages, (std::vector<std::string>{action.message}));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, StoragePanelDelete,
    ::testing::Values(DeleteCase{"persistent-delete", "Персистентные данные удалены\nСессия перезагружена", false, true},
                      DeleteCase{"storage-delete", "Игровые данные удалены\nСессия перезагружена", true, false},
                      DeleteCase{"all-delete", "Все данные удалены\nСессия перезагружена", false, false}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) {
        // Test names may not contain dashes, so "persistent-delete" becomes "persistentdelete".
        std::string name = info.param.button;
        std::erase(name, '-');
        return name;
    });

TEST_F(StoragePanelTest, TheDataVersionIsUnknownUntilCachedThenShownFromTheNextTick) {
    panel.Enable();
    EXPECT_EQ(Version(), "Unknown");
    panel.Tick();
    EXPECT_EQ(Version(), "Unknown");
    storage->CacheChunk(std::make_shared<DataVersionChunk>("1"));
    // Caching the chunk does not touch the label by itself; the panel looks for the version when
    // it ticks.
    EXPECT_EQ(Version(), "Unknown");
    panel.Tick();
    EXPECT_EQ(Version(), "1");
    storage->CacheChunk(std::make_shared<DataVersionChunk>("2"));
    panel.Tick();
    // Once a version has been found the label keeps it: the newer "2" is in the cache, yet a
    // further tick still shows "1".
    EXPECT_EQ(Version(), "1");
}

TEST_F(StoragePanelTest, AStoredVersionFileShowsAtOnce) {
    // The file is written before the panel is enabled, so the version is read from disk during
    // Enable and no tick is needed.
    folder.Write("Storage/data-version.json", R"({"dataVersion": "7"})");
    panel.Enable();
    EXPECT_EQ(Version(), "7");
}

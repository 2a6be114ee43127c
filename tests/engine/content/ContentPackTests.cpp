/*
 * Checks the packer's output and the parsers that read it back. ContentPacker::Pack returns a map
 * from relative path to file contents and leaves the disk alone; Stale then compares that map with
 * the files in a folder. One test holds the committed content to a fresh pack, others follow
 * sizes, hashes and dependencies from the catalog to the bundle bytes. The parser tests feed in
 * broken JSON and expect an exception that gives the path of the faulty value.
 */
#include "engine/assets/JsonFile.h"
#include "engine/content/ContentBundleFile.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentHash.h"
#include "engine/content/ContentPacker.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Engine::Content;

TEST(ContentPack, CommittedContentIsCurrent) {
    const auto files = ContentPacker::Pack(KELMORA_SOURCE_DIR "/assets");
    const auto stale = ContentPacker::Stale(KELMORA_SOURCE_DIR "/assets", files);
    EXPECT_TRUE(stale.empty()) << "run tools/content-pack and commit: " << (stale.empty() ? "" : stale.front());
}

TEST(ContentPack, CatalogRecordsEachBundlesSizeHashAndDependencies) {
    const auto files = ContentPacker::Pack(KELMORA_SOURCE_DIR "/assets");
    const std::string text = files.at("Content/Remote/catalog.json");
    // The shipped catalog and the one in the remote folder must be the same text, so a fresh
    // install finds nothing to update.
    EXPECT_EQ(files.at("Content/catalog.json"), text);
    const ContentCatalog catalog = ContentCatalog::Parse(Engine::JsonFile::Parse(text, "catalog"), "catalog");
    // The catalog carries a hash of itself, and catalog.hash repeats it in a file of its own.
    EXPECT_EQ(catalog.hash, catalog.ComputeHash());
    EXPECT_EQ(files.at("Content/Remote/catalog.hash"), catalog.hash);
    ASSERT_NE(catalog.FindBundle("skins"), nullptr);
    EXPECT_EQ(catalog.FindBundle("skins")->dependencies, std::vector<std::string>{"art"});
    for (const CatalogBundle& bundle : catalog.bundles) {
        const std::string& bytes = files.at("Content/Remote/" + bundle.file);
        // The recorded size is a signed 64-bit number, hence the cast. Size and hash both describe
        // the exact bytes of the packed file.
        EXPECT_EQ(bundle.size, static_cast<std::int64_t>(bytes.size())) << bundle.name;
        EXPECT_EQ(bundle.hash, ContentHash::Md5Hex(bytes)) << bundle.name;
    }
    bool template_found = false;
    for (const CatalogEntry& entry : catalog.entries)
        if (entry.key == "Skins/Cat") {
            template_found = true;
            EXPECT_EQ(entry.type, "Engine.ObjectTemplate");
            EXPECT_EQ(entry.guid, "skin-cat");
            EXPECT_EQ(entry.bundle, "skins");
        }
    EXPECT_TRUE(template_found);
}

TEST(ContentPack, AStaleFileIsNamed) {
    TestSupport::TempFolder root;
    // Works on a full copy of the assets, because the next step damages a bundle.
    std::filesystem::copy(KELMORA_SOURCE_DIR "/assets", root.Path(), std::filesystem::copy_options::recursive);
    Engine::AtomicFile::Write(root.Path() / "Content/Remote/art.bundle", "old");
    // Pack builds the bundle again from its sources, so the overwritten file differs from the
    // result and is the one path reported.
    const auto stale = ContentPacker::Stale(root.Path(), ContentPacker::Pack(root.Path()));
    EXPECT_EQ(stale, std::vector<std::string>{"Content/Remote/art.bundle"});
}

TEST(ContentCatalog, MalformedCatalogsNameTheFaultyValue) {
    // A valid bundle for the last case, so that the parser gets past the bundle list and fails on
    // the entry, which names the absent bundle ui.
    const std::string bundle = R"({"name": "art", "file": "art.bundle", "size": 1, "hash": "h", "dependencies": []})";
    struct Case {
        std::string text;
        std::string path;
    };
    // The cases after the first break one value apiece: an id that climbs out of its folder, a
    // file name that does the same, a negative size, a dependency on a bundle that is not listed,
    // and an entry in such a bundle. Numbers in the expected paths are zero-based, so
    // /bundles/0/dependencies/0 is the first dependency of the first bundle.
    const Case cases[] = {
        {R"({"hash": "", "bundles": [], "entries": []})", ""},
        {R"({"catalogId": "../up", "hash": "", "bundles": [], "entries": []})", "/catalogId"},
        {R"({"catalogId": "c", "hash": "", "bundles": [{"name": "art", "file": "../x", "size": 1, "hash": "h",
             "dependencies": []}], "entries": []})",
         "/bundles/0/file"},
        {R"({"catalogId": "c", "hash": "", "bundles": [{"name": "art", "file": "a", "size": -1, "hash": "h",
             "dependencies": []}], "entries": []})",
         "/bundles/0/size"},
        {R"({"catalogId": "c", "hash": "", "bundles": [{"name": "art", "file": "a", "size": 1, "hash": "h",
             "dependencies": ["ui"]}], "entries": []})",
         "/bundles/0/dependencies/0"},
        {R"({"catalogId": "c", "hash": "", "bundles": [)" + bundle + R"(], "entries": [{"key": "k", "guid": "",
             "type": "Engine.Mesh", "path": "p", "bundle": "ui"}]})",
         "/entries/0/bundle"},
    };
    for (const Case& c : cases) {
        try {
            ContentCatalog::Parse(Engine::Json::parse(c.text), "catalog.json");
            ADD_FAILURE() << c.text;
        } catch (const Engine::JsonException& error) {
            EXPECT_EQ(error.Path(), c.path) << error.Message();
            EXPECT_EQ(error.File(), "catalog.json");
        }
    }
}

TEST(ContentBundleFile, PackedPathsMustStayInsideTheAssetsFolder) {
    // The paths climb out directly, start at the root, or enter a folder and then go up two
    // levels. The last, a/./b.json, would stay inside the folder, yet a dot segment is refused as
    // well.
    for (const char* path : {"../secret.asset.json", "/etc/passwd", "Gameplay/../../x.json", "a/./b.json"}) {
        const std::string text = std::string(R"({"bundle": "art", "files": [{"path": ")") + path +
                                 R"(", "document": {}}]})";
        try {
            ContentBundleFile::Parse(text, "art.bundle");
            ADD_FAILURE() << path;
        } catch (const Engine::JsonException& error) {
            EXPECT_EQ(error.Path(), "/files/0/path") << path;
        }
    }
    // The same document with a plain path parses, so the failures above come from the path alone.
    EXPECT_EQ(ContentBundleFile::Parse(R"({"bundle": "art", "files": [{"path": "a/b.json", "document": {}}]})", "x")
                  .files.size(),
              1u);
}

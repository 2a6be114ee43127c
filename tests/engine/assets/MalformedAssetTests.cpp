/*
 * Feeds broken JSON files to the asset database and the scene loader and checks that each failure
 * names the file, the JSON path and the cause, and leaves nothing loaded. A table drives one
 * parameterized test: each row is written to a fresh folder, loaded as an asset or as a scene, and
 * the caught exception is compared with the row. The separate tests after it cover missing files,
 * cleanup of half-built scenes, the limits of the parser, the guid index and lists given under an
 * old name.
 */
#include "AssetTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace AssetTests;

// Asset rows go straight to the database; Scene rows go through SceneManager and an
// AssetSceneSource.
enum class LoadAs { Asset, Scene };

// One row of the table. A Scene row must use the file Scenes/Bad.scene.json, because the test asks
// for the scene by the fixed name "Bad".
struct MalformedCase {
    const char* name;
    LoadAs loadAs;
    const char* file; // relative to the assets folder
    const char* text;
    // Empty when the text itself cannot be parsed, as there is no JSON value to point at yet.
    const char* path;    // JsonException::Path()
    const char* message; // part of Message()
};

// GoogleTest finds this through argument-dependent lookup and prints the row's name instead of a
// dump of its bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

// Path indexes count from zero: /fields/path/1/point/2 is the third component of the second
// waypoint. Local ids of objects and components share one space, so a component with id 1 clashes
// with the object holding id 1. In ParentLoop, object 2 has parent 3 and object 3 has parent 2, so
// the chain never reaches a root, and the first object on the loop, at index 1, is the one named.
// Rows that overflow a number expect an empty path because they fail while the text is being
// parsed.
const MalformedCase Cases[] = {
    {"NotJson", LoadAs::Asset, "Broken.asset.json",
     "{\"type\": \"AssetTests.OtherSettings\",\n  \"fields\": {", "",
     "not valid JSON: parse error at line 2"},
    {"WrongFieldType", LoadAs::Asset, "Wrong.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"f": "fast"}})", "/fields/f",
     "expected a number, got a string"},
    {"WrongTypeDeepInside", LoadAs::Asset, "Deep.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"path": [{}, {"point": [1, 2, true]}]}})",
     "/fields/path/1/point/2", "expected a number, got a boolean"},
    {"FractionForAnInteger", LoadAs::Asset, "Fraction.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"i": 1.5}})", "/fields/i",
     "expected a whole number"},
    {"IntegerOutOfRange", LoadAs::Asset, "Range.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"u16": 70000}})", "/fields/u16", "out of range"},
    {"UnknownEnumName", LoadAs::Asset, "Enum.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"mode": "Fly"}})", "/fields/mode",
     "'Fly' is not a value of AssetTests.Mode"},
    {"UnknownAssetType", LoadAs::Asset, "Unknown.asset.json", R"({"type": "AssetTests.Nope"})", "/type",
     "unknown asset type 'AssetTests.Nope'"},
    {"MissingReferencedAsset", LoadAs::Asset, "Dangling.asset.json",
     R"({"type": "AssetTests.OtherSettings", "fields": {"next": "Nowhere.asset.json"}})", "/fields/next",
     "Could not find file"},
    {"SceneObjectReferenceInASettingsAsset", LoadAs::Asset, "Local.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"other": 3}})", "/fields/other",
     "expected an asset path"},
    {"TemplateWithTwoRoots", LoadAs::Asset, "Two.prefab.json",
     R"({"objects": [{"name": "A"}, {"name": "B"}]})", "/objects", "exactly one root"},
    {"UnknownComponentType", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"name": "A", "components": [{"type": "AssetTests.Ghost"}]}]})",
     "/objects/0/components/0/type", "unknown component type 'AssetTests.Ghost'"},
    {"SettingsTypeAsAComponent", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"name": "A", "components": [{"type": "AssetTests.OtherSettings"}]}]})",
     "/objects/0/components/0/type", "is not a component type"},
    {"DanglingLocalReference", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"id": 1, "name": "A"},
                     {"id": 2, "name": "B", "components": [{"type": "AssetTests.Chaser", "fields": {"target": 99}}]}]})",
     "/objects/1/components/0/fields/target", "local id 99"},
    {"ReferenceOfTheWrongType", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AssetTests.Marker", "id": 5}]},
                     {"name": "B", "components": [{"type": "AssetTests.Chaser", "fields": {"target": 5}}]}]})",
     "/objects/1/components/0/fields/target", "is not a AssetTests.Chaser"},
    {"MissingParent", LoadAs::Scene, "Scenes/Bad.scene.json", R"({"objects": [{"id": 1, "parent": 4}]})",
     "/objects/0/parent", "the parent 4 of object 'GameObject' is the local id of no object in this file"},
    // The child comes first, so its parent chain meets the missing id before that object's own check.
    {"MissingParentOfAParent", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"id": 1, "name": "Root"}, {"id": 2, "name": "Child", "parent": 3},
                     {"id": 3, "name": "Middle", "parent": 99}]})",
     "/objects/2/parent", "the parent 99 of object 'Middle'"},
    {"NumberOutOfRangeInAnAsset", LoadAs::Asset, "Huge.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"f": 1e999}})", "", "not valid JSON: number overflow"},
    {"NumberOutOfRangeInAScene", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"name": "A", "transform": {"position": [1e999, 0, 0]}}]})", "", "not valid JSON"},
    {"NumberOutOfRangeInATemplate", LoadAs::Asset, "Huge.prefab.json", R"({"objects": [{"layer": -1e999}]})",
     "", "not valid JSON"},
    {"ParentLoop", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"id": 1, "name": "Root"}, {"id": 2, "parent": 3}, {"id": 3, "parent": 2}]})",
     "/objects/1/parent", "loops"},
    {"DuplicateLocalId", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"id": 1, "components": [{"type": "AssetTests.Marker", "id": 1}]}]})",
     "/objects/0/components/0/id", "the local id 1 is already used at /objects/0/id"},
    {"ObjectsNotAList", LoadAs::Scene, "Scenes/Bad.scene.json", R"({"objects": {"name": "A"}})", "/objects",
     "expected an array, got an object"},
};

class MalformedAsset : public ::testing::TestWithParam<MalformedCase> {
protected:
    void SetUp() override { RegisterTestTypes(); }

    // Declared before the folder, so the runtime outlives it when the fixture is torn down.
    Engine::EngineRuntime runtime;
    TempFolder folder;
};

TEST_P(MalformedAsset, FailsWithTheFileAndTheJsonPath) {
    const MalformedCase& c = GetParam();
    folder.Write(c.file, c.text);
    auto database = std::make_shared<Engine::AssetDatabase>(folder.Path());
    // The generic form uses forward slashes on every platform, which is the form the exceptions
    // report.
    const std::string file = (folder.Path() / c.file).generic_string();
    try {
        if (c.loadAs == LoadAs::Asset) {
            database->Load(c.file);
        } else {
            Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
            // The load runs inside this call, so its exception arrives in the catch block below.
            Engine::SceneManager::LoadSceneNow("Bad", Engine::LoadSceneMode::Single);
        }
        // Ends the test at once if nothing was thrown. An exception of another type is not caught
        // here and makes GoogleTest report the test as failed.
        FAIL() << "no exception";
    } catch (const Engine::JsonException& error) {
        EXPECT_EQ(error.File(), file);
        EXPECT_EQ(error.Path(), c.path);
        // Only a part of the message is matched, so its wording around that part may change
        // without touching the table.
        EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find(file), std::string::npos) << error.Message();
    }
    // A failed load leaves nothing behind.
    EXPECT_EQ(database->Cached(c.file), nullptr);
    // Tells something only for Scene rows; Asset rows never ask for a scene of this name.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Bad").IsValid(), false);
}

// Test names must be unique and may hold only letters, digits and underscores, so every row's name
// has to follow that.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedAsset, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MalformedAssetFile, MissingFileIsFileNotFoundNamingTheFile) {
    TempFolder folder;
    // No types are registered in this test; the missing file has to be noticed before any type is
    // looked up.
    Engine::AssetDatabase database(folder.Path());
    try {
        database.Load("Settings/Absent.asset.json");
        FAIL() << "no exception";
    } catch (const Engine::FileNotFoundException& error) {
        EXPECT_EQ(error.FileName(), (folder.Path() / "Settings/Absent.asset.json").generic_string());
    }
    // A path that climbs out of the assets folder is refused as a bad argument, not reported as a
    // missing file.
    EXPECT_THROW(database.Load("../outside.json"), Engine::ArgumentException);
}

TEST(MalformedAssetFile, AFailedSceneBuildDestroysWhatItBuilt) {
    RegisterTestTypes();
    Engine::EngineRuntime runtime;
    TempFolder folder;
    // "Fine" is valid, while "Broken" gives a string for the number speed. One bad object must
    // cost the whole scene, the valid one included.
    folder.Write("Scenes/Half.scene.json", R"({"objects": [
        {"id": 1, "name": "Fine", "components": [{"type": "AssetTests.Chaser"}]},
        {"id": 2, "name": "Broken", "components": [{"type": "AssetTests.Chaser", "fields": {"speed": "x"}}]}]})");
    Engine::SceneManager::AddSceneSource(
        std::make_shared<Engine::AssetSceneSource>(std::make_shared<Engine::AssetDatabase>(folder.Path())));
    // This test has no fixture to empty the shared list, so hooks recorded by earlier tests are
    // dropped here.
    Events().clear();
    EXPECT_THROW(Engine::SceneManager::LoadSceneNow("Half", Engine::LoadSceneMode::Single),
                 Engine::JsonException);
    EXPECT_EQ(Engine::GameObject::Find("Fine"), nullptr);
    EXPECT_TRUE(Events().empty()); // nothing half-built ever woke up
}

// The one parse point of every JSON file the engine reads (assets, scenes, templates, graphs, input
// scripts): no error of the JSON library gets past it.
TEST(MalformedAssetFile, EveryJsonLibraryErrorBecomesAJsonExceptionAtTheParsePoint) {
    // Each text breaks the parser in its own way: numbers beyond the double range of about
    // 1.8e308, a byte that is never valid UTF-8, a lone surrogate escape, nesting one level over
    // the limit of 128, no text at all, and extra text after a complete value.
    const std::string texts[] = {"1e999", "[-1e999]", R"({"a": 1E+400})", "{\"a\": \"\xff\"}", "\"\\ud800\"",
                                 std::string(129, '[') + std::string(129, ']'), "", "{} x"};
    for (const std::string& text : texts) {
        // Cut to 20 characters, because the nested text is 258 characters long.
        SCOPED_TRACE(text.substr(0, 20));
        try {
            (void)Engine::JsonFile::Parse(text, "Script.input.json");
            // Unlike FAIL, this does not return, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::JsonException& error) {
            // The name passed to Parse serves as the label in errors; the text comes from the
            // caller, and no such file exists.
            EXPECT_EQ(error.File(), "Script.input.json");
            EXPECT_NE(error.Message().find("not valid JSON"), std::string::npos) << error.Message();
        }
    }
    // The other side of the limit: exactly 128 levels must pass, so an off-by-one in the check
    // fails one of the two tests.
    EXPECT_NO_THROW((void)Engine::JsonFile::Parse(std::string(128, '[') + std::string(128, ']'), "x"));
}

TEST(MalformedAssetFile, DeepNestingIsAJsonErrorNotAStackOverflow) {
    TempFolder folder;
    // Far over the limit, so the parser has to give up by counting levels and not by running out
    // of stack.
    const std::string deep = std::string(8200, '[') + std::string(8200, ']');
    folder.Write("Deep.asset.json", R"({"type": "AssetTests.AllFieldsSettings", "fields": {"numbers": )" + deep + "}}");
    Engine::AssetDatabase database(folder.Path());
    try {
        database.Load("Deep.asset.json");
        FAIL() << "no exception";
    } catch (const Engine::JsonException& error) {
        EXPECT_NE(error.Message().find("deeper than 128 levels"), std::string::npos) << error.Message();
        EXPECT_EQ(error.File(), (folder.Path() / "Deep.asset.json").generic_string());
    }
    // 128 levels in all is still read (here as a type mismatch, not a refusal of the text).
    const std::string fits = std::string(126, '[') + std::string(126, ']');
    // The outer object and "fields" take two levels of their own, and 126 more make exactly 128.
    folder.Write("Fits.asset.json", R"({"type": "AssetTests.AllFieldsSettings", "fields": {"numbers": )" + fits + "}}");
    try {
        database.Load("Fits.asset.json");
        FAIL() << "no exception";
    } catch (const Engine::JsonException& error) {
        // The load still has to throw, but for a reason other than depth.
        EXPECT_EQ(error.Message().find("deeper than"), std::string::npos) << error.Message();
    }
}

TEST(MalformedAssetFile, ABrokenFileCostsOnlyItselfInTheGuidIndex) {
    RegisterTestTypes();
    TempFolder folder;
    // Three kinds of damage: a number overflow, nesting of 500 levels and text that breaks off.
    // The intact file sits in folder B, so a scan in name order meets the broken ones first and
    // has to carry on past them.
    folder.Write("A/Broken.asset.json", R"({"type": "AssetTests.OtherSettings", "guid": "g-broken", "x": 1e999})");
    folder.Write("A/Deep.asset.json", std::string(500, '[') + std::string(500, ']'));
    folder.Write("A/Syntax.asset.json", "{\"guid\": ");
    folder.Write("B/Good.asset.json", R"({"type": "AssetTests.OtherSettings", "guid": "g-good", "fields": {"level": 4}})");
    // Installed before the database exists, so the warnings are caught whether the index is built
    // on construction or on the first lookup.
    auto log = LogCapture::Install();
    auto database = std::make_shared<Engine::AssetDatabase>(folder.Path());
    // The lookup by guid does not know the wanted type, so the result is cast and checked for null
    // below.
    auto good = std::dynamic_pointer_cast<OtherSettings>(database->LoadByGuid("g-good"));
    Engine::Debug::ResetLogHandler();
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->level, 4);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Broken.asset.json"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Deep.asset.json"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Syntax.asset.json"));
    // The guid stands in the text, but a file that cannot be parsed never enters the index, so its
    // guid counts as not found. Loading the same file by path reports the parse error instead.
    EXPECT_THROW(database->LoadByGuid("g-broken"), Engine::FileNotFoundException);
    EXPECT_THROW(database->Load("A/Broken.asset.json"), Engine::JsonException);
}

// The list field "pack" was once "wolves": given under both names, the current one is read, once.
TEST(MalformedAssetFile, AListOfReferencesUnderItsCurrentAndFormerNameReadsTheCurrentOne) {
    RegisterTestTypes();
    Engine::EngineRuntime runtime;
    TempFolder folder;
    // Both orders of the two keys are tried, since the result must not depend on which comes
    // first. The old name holds eight entries and the current one two, so reading the wrong list
    // gives 8 and reading both gives 10.
    const std::string orders[] = {R"("wolves": [12, 12, 12, 12, 12, 12, 12, 12], "pack": [12, 13])",
                                  R"("pack": [12, 13], "wolves": [12, 12, 12, 12, 12, 12, 12, 12])"};
    Engine::SceneManager::AddSceneSource(
        std::make_shared<Engine::AssetSceneSource>(std::make_shared<Engine::AssetDatabase>(folder.Path())));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(orders[i]);
        // A name for each round keeps the two texts in separate files, so nothing kept from the
        // first round can answer for the second.
        const std::string scene = "Pack" + std::to_string(i);
        folder.Write("Scenes/" + scene + ".scene.json", R"({"objects": [
            {"id": 1, "name": "Leader", "components": [{"type": "AssetTests.Chaser", "fields": {)" + orders[i] + R"(}}]},
            {"id": 2, "name": "A", "components": [{"type": "AssetTests.Chaser", "id": 12}]},
            {"id": 3, "name": "B", "components": [{"type": "AssetTests.Chaser", "id": 13}]}]})");
        // A new capture for each round, so the warning checked below must come from this load.
        auto log = LogCapture::Install();
        Engine::SceneManager::LoadSceneNow(scene, Engine::LoadSceneMode::Single);
        Engine::Debug::ResetLogHandler();
        // Both rounds call their object "Leader", so the first scene has to be gone by now, or the
        // search could return its object.
        Engine::GameObject* leader = Engine::GameObject::Find("Leader");
        ASSERT_NE(leader, nullptr);
        const auto& pack = leader->GetComponent<Chaser>()->pack;
        ASSERT_EQ(pack.size(), 2u);
        // The names prove the order as well as the targets: id 12 sits on A and id 13 on B.
        EXPECT_EQ(pack[0]->gameObject().name(), "A");
        EXPECT_EQ(pack[1]->gameObject().name(), "B");
        EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "'wolves' is ignored"));
    }
}

} // namespace

/*
 * Checks how described fields travel between JSON and C++ objects: reading each kind, saving and
 * reloading, falling back to defaults, and treating unknown, renamed and private fields. The
 * fixture registers the types, writes the referenced asset and the EveryField text into a fresh
 * folder, and opens a database on it. The expected values repeat that text, so the literal and the
 * assertions have to change together. The last tests go below the database and ask the type
 * registry, the printer and the number writer directly.
 */
#include "AssetTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetSerializer.h"
#include "engine/assets/AssetWriter.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace AssetTests {
// Claims Waypoint's registered name on purpose, so that asking the registry for it must fail.
// Describe can stay empty because the clash lies in the name, not in the fields.
struct Impostor {
    static void Describe(Engine::TypeDescription<Impostor>&) {}
};
} // namespace AssetTests

ENGINE_TYPE_NAME(AssetTests::Impostor, "AssetTests.Waypoint")

namespace {

using namespace AssetTests;
using Engine::AssetDatabase;
using Engine::Json;

// Every field kind with a value other than its default.
const char* const EveryField = R"({
  "type": "AssetTests.AllFieldsSettings",
  "guid": "all-fields",
  "fields": {
    "flag": false, "i8": -128, "u16": 65535, "i": -7, "u32": 4000000000, "i64": -9000000000,
    "u64": 18000000000000000000, "f": 0.1, "d": 1e-300, "s": "Привет \"quoted\"",
    "mode": "Run", "raw": 2,
    "v2": [0.5, -0.5], "v3": {"x": 1, "y": 2, "z": 3.5}, "v4": [1, 2, 3, 4.25],
    "q": [0, 90, 0], "color": [0.25, 0.5, 0.75], "rect": {"x": 1, "y": 2, "width": 3, "height": 4},
    "bounds": {"center": [1, 1, 1], "size": [2, 4, 6]}, "mask": -1,
    "curve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": "Infinity"},
                       {"time": 1, "value": 2, "inTangent": 1, "outTangent": 1}]},
    "numbers": [3, 1, 2], "flags": [true, false, true],
    "path": [{"point": [1, 0, 0], "wait": 2}, {"label": "end"}],
    "maybe": 5, "maybeWaypoint": {"label": "opt"},
    "other": "Settings/Other.asset.json"
  }
})";

class FieldSerialization : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // EveryField refers to this file by path, so it has to exist before that asset is loaded.
        // Level 9 differs from the default 1, which tells a loaded object from a freshly
        // constructed one.
        folder.Write("Settings/Other.asset.json",
                     R"({"type": "AssetTests.OtherSettings", "fields": {"level": 9}})");
        folder.Write("Settings/All.asset.json", EveryField);
        database = std::make_shared<AssetDatabase>(folder.Path());
    }

    // Members are destroyed in reverse order: the database goes before the folder it reads, and
    // the runtime goes last.
    Engine::EngineRuntime runtime;
    TempFolder folder;
    std::shared_ptr<AssetDatabase> database;
};

// The field "other" is compared by pointer, so objects from two databases match only after the
// caller has made both point at the same asset.
void ExpectSameFields(const AllFieldsSettings& a, const AllFieldsSettings& b) {
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.i8, b.i8);
    EXPECT_EQ(a.u16, b.u16);
    EXPECT_EQ(a.i, b.i);
    EXPECT_EQ(a.u32, b.u32);
    EXPECT_EQ(a.i64, b.i64);
    EXPECT_EQ(a.u64, b.u64);
    EXPECT_EQ(a.f, b.f); // exact: floats are written so that they read back bit for bit
    EXPECT_EQ(a.d, b.d);
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.raw, b.raw);
    // Components are compared as plain floats, which keeps the match exact whatever the vector
    // type's own operator== would accept.
    EXPECT_EQ(a.v2.x, b.v2.x);
    EXPECT_EQ(a.v2.y, b.v2.y);
    EXPECT_EQ(a.v3.x, b.v3.x);
    EXPECT_EQ(a.v3.z, b.v3.z);
    EXPECT_EQ(a.v4.w, b.v4.w);
    EXPECT_EQ(a.q.x, b.q.x);
    EXPECT_EQ(a.q.y, b.q.y);
    EXPECT_EQ(a.q.z, b.q.z);
    EXPECT_EQ(a.q.w, b.q.w);
    EXPECT_EQ(a.color.b, b.color.b);
    EXPECT_EQ(a.color.a, b.color.a);
    EXPECT_EQ(a.rect.height, b.rect.height);
    EXPECT_EQ(a.bounds.extents.z, b.bounds.extents.z);
    EXPECT_EQ(a.mask, b.mask);
    EXPECT_EQ(a.curve, b.curve);
    EXPECT_EQ(a.numbers, b.numbers);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.maybe, b.maybe);
    EXPECT_EQ(a.maybeWaypoint, b.maybeWaypoint);
    EXPECT_EQ(a.other, b.other);
}

TEST_F(FieldSerialization, ReadsEveryFieldKind) {
    auto all = database->Load<AllFieldsSettings>("Settings/All.asset.json");
    EXPECT_FALSE(all->flag);
    // The integers sit at or beyond the limits of narrower types: -128 and 65535 are the ends of
    // theirs, 4000000000 is above the signed 32-bit maximum of 2147483647, and
    // 18000000000000000000 is above the signed 64-bit one. A detour through a smaller or signed
    // type would change them.
    EXPECT_EQ(all->i8, -128);
    EXPECT_EQ(all->u16, 65535);
    EXPECT_EQ(all->i, -7);
    EXPECT_EQ(all->u32, 4000000000u);
    EXPECT_EQ(all->i64, -9000000000);
    EXPECT_EQ(all->u64, 18000000000000000000ull);
    EXPECT_EQ(all->f, 0.1f);
    EXPECT_EQ(all->d, 1e-300);
    EXPECT_EQ(all->s, "Привет \"quoted\"");
    // The file gives Mode by name and Raw by number: "Run" becomes the value 3, and 2 becomes
    // Raw::B.
    EXPECT_EQ(all->mode, Mode::Run);
    EXPECT_EQ(all->raw, Raw::B);
    // Written as an object with x, y and z, while v2 and v4 use arrays; both forms are accepted.
    EXPECT_EQ(all->v3, Engine::Vector3(1, 2, 3.5f));
    // Three numbers are taken as Euler angles, not as the first three quaternion components.
    EXPECT_EQ(all->q, Engine::Quaternion::Euler(0, 90, 0));
    // The file lists only three components, and alpha comes out as 1.
    EXPECT_EQ(all->color, Engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(all->rect.width, 3.0f);
    // The file gives a size, the object holds extents, which are half of it: [2, 4, 6] becomes (1,
    // 2, 3).
    EXPECT_EQ(all->bounds.extents, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(all->mask.Value(), -1);
    // Stops the test here if the count is wrong, since the next lines index into the curve.
    ASSERT_EQ(all->curve.Length(), 2);
    EXPECT_TRUE(std::isinf(all->curve[0].outTangent));
    EXPECT_EQ(all->curve.Evaluate(0.5f), 0.0f); // the infinite tangent holds the first key's value
    EXPECT_EQ(all->numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(all->flags, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(all->path.size(), 2u);
    EXPECT_EQ(all->path[0].wait, 2.0f);
    EXPECT_EQ(all->path[0].label, "wp"); // missing inside an element: the struct's default
    EXPECT_EQ(all->path[1].label, "end");
    EXPECT_EQ(all->maybe, 5);
    ASSERT_TRUE(all->maybeWaypoint.has_value());
    EXPECT_EQ(all->maybeWaypoint->label, "opt");
    ASSERT_NE(all->other, nullptr);
    EXPECT_EQ(all->other->level, 9);
    // Compares pointers: the nested reference and a direct load must yield the one object the
    // database holds, not two with equal fields.
    EXPECT_EQ(all->other, database->Load<OtherSettings>("Settings/Other.asset.json"));
}

TEST_F(FieldSerialization, SaveThenLoadGivesEqualValues) {
    auto first = database->Load<AllFieldsSettings>("Settings/All.asset.json");
    database->Save(first, "Settings/Copy.asset.json");
    const Json saved = database->ReadJson("Settings/Copy.asset.json");
    EXPECT_EQ(saved["guid"], "all-fields");
    EXPECT_EQ(saved["fields"]["mode"], "Run");
    // The text is the shortest one for the float. Widened to double first, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(saved["fields"]["f"].dump(), "0.1");
    EXPECT_EQ(saved["fields"]["other"], "Settings/Other.asset.json");

    // A new database has nothing loaded yet, so the second object has to come from the saved text
    // and not from the object just saved.
    auto fresh = std::make_shared<AssetDatabase>(folder.Path());
    auto second = fresh->Load<AllFieldsSettings>("Settings/Copy.asset.json");
    ASSERT_NE(second, first);
    // The reference reads back as the same file, through the new database.
    ASSERT_NE(second->other, nullptr);
    EXPECT_EQ(second->other, fresh->Load<OtherSettings>("Settings/Other.asset.json"));
    // Each database made its own OtherSettings object, so the pointers differ by design. With the
    // reference checked above, they are made equal for the pointer comparison in ExpectSameFields.
    second->other = first->other;
    ExpectSameFields(*first, *second);
}

TEST_F(FieldSerialization, MissingFieldsKeepTheirDefaults) {
    folder.Write("Sparse.asset.json", R"({"type": "AssetTests.AllFieldsSettings", "fields": {"i": 100}})");
    folder.Write("Bare.asset.json", R"({"type": "AssetTests.AllFieldsSettings"})");
    const AllFieldsSettings defaults;
    // Sparse has a "fields" object with one key, Bare has no "fields" at all; neither may disturb
    // what the constructor set.
    for (const char* file : {"Sparse.asset.json", "Bare.asset.json"}) {
        SCOPED_TRACE(file);
        auto loaded = database->Load<AllFieldsSettings>(file);
        // Only Sparse sets i, to 100; Bare keeps the default 42.
        EXPECT_EQ(loaded->i, std::string(file) == "Sparse.asset.json" ? 100 : defaults.i);
        EXPECT_EQ(loaded->s, defaults.s);
        EXPECT_EQ(loaded->f, defaults.f);
        EXPECT_EQ(loaded->v3, defaults.v3);
        EXPECT_EQ(loaded->numbers, defaults.numbers);
        EXPECT_EQ(loaded->color, defaults.color);
        EXPECT_FALSE(loaded->maybe.has_value());
    }
}

TEST_F(FieldSerialization, UnknownFieldsAreIgnoredWithAWarningAndFormerNamesStillLoad) {
    auto log = LogCapture::Install();
    folder.Write("Renamed.asset.json",
                 R"({"type": "AssetTests.AllFieldsSettings", "fields": {"count": 12, "speedd": 3}})");
    auto loaded = database->Load<AllFieldsSettings>("Renamed.asset.json");
    // Ends the capture right after the load; the lines remain in the local pointer for the checks
    // below.
    Engine::Debug::ResetLogHandler();
    // "count" is a former name of the field i, so 12 lands there without a warning. "speedd"
    // matches nothing and is reported with its JSON path, while the load still succeeds.
    EXPECT_EQ(loaded->i, 12);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Renamed.asset.json: /fields/speedd:"));
    EXPECT_FALSE(log->Contains(Engine::LogType::Warning, "count"));
}

TEST_F(FieldSerialization, PrivateFieldsDescribedByAFriendFunction) {
    folder.Write("Secret.asset.json", R"({"type": "AssetTests.SecretSettings", "fields": {"code": 77}})");
    EXPECT_EQ(database->Load<SecretSettings>("Secret.asset.json")->Code(), 77);
}

TEST_F(FieldSerialization, DerivedDescriptionExtendsItsBase) {
    const Engine::TypeInfo& chaser = Engine::TypeRegistry::Get<Chaser>();
    ASSERT_NE(chaser.Base(), nullptr);
    EXPECT_EQ(chaser.Base()->FullName(), "AssetTests.Mover");
    ASSERT_GE(chaser.Fields().size(), 2u);
    // Inherited fields come first: Mover's speed precedes Chaser's own target.
    EXPECT_EQ(chaser.Fields()[0].name, "speed");
    EXPECT_EQ(chaser.Fields()[1].name, "target");
    // Looking up by name must give the same TypeInfo object as looking up by type, hence the
    // address comparison.
    EXPECT_EQ(Engine::TypeRegistry::Find("AssetTests.Chaser"), &chaser);
    EXPECT_EQ(chaser.Kind(), Engine::TypeKind::Component);
}

TEST_F(FieldSerialization, ANameTakenByAnotherTypeIsRefused) {
    // Fetched before the clash, so the check afterwards can show that the name still leads to this
    // very entry.
    const Engine::TypeInfo& waypoint = Engine::TypeRegistry::Get<Waypoint>();
    EXPECT_THROW(Engine::TypeRegistry::Get<Impostor>(), Engine::InvalidOperationException);
    EXPECT_EQ(Engine::TypeRegistry::Find("AssetTests.Waypoint"), &waypoint);
    // The refused type must not stay behind under its type_index either.
    EXPECT_EQ(Engine::TypeRegistry::Find(std::type_index(typeid(Impostor))), nullptr);
}

TEST_F(FieldSerialization, PrintsFieldsTheWayRecordsPrint) {
    Waypoint waypoint;
    waypoint.point = {1, 2, 3};
    waypoint.label = "gate";
    // The name is printed without its namespace, strings carry no quotes, and wait shows its
    // default because the test never sets it.
    EXPECT_EQ(Engine::AssetSerializer::ToString(waypoint),
              "Waypoint { point = [1, 2, 3], wait = 0.5, label = gate }");
    OtherSettings other;
    EXPECT_EQ(Engine::AssetSerializer::ObjectToString(other), "OtherSettings { level = 1, next = null }");
}

TEST_F(FieldSerialization, NonFiniteFloatsAreWrittenAsNamedNumbers) {
    // JSON has no literal for infinity or NaN, so these become strings. Reading accepts them
    // again, as the "Infinity" tangent in EveryField shows.
    EXPECT_EQ(Engine::AssetWriter::Number(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(Engine::AssetWriter::Number(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(Engine::AssetWriter::Number(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(Engine::AssetWriter::Number(3.0f).dump(), "3");
    // 1e30 is far above the 64-bit integer range of about 1.8e19, so writing whole floats without
    // a fraction, as with 3 above, must not go through an integer here.
    EXPECT_EQ(Engine::AssetWriter::Number(1e30f).dump(), "1e+30");
}

} // namespace

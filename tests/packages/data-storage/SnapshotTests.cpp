/*
 * Exercises Snapshot, an ordered JSON object in memory with one member per chunk or folder. Text
 * or ready entries go in through the factory functions, and GetValue and SetValue convert single
 * members to and from typed chunks. Many checks compare the dumped text, which covers the order of
 * members as well as their values.
 */
#include "DataStorageTestSupport.h"

#include "packages/data-storage/Runtime/Snapshot.h"
#include "packages/data-storage/Runtime/SnapshotUtils.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace DataStorageTests;
using Kelmora::DataStorage::DataStorage;
using Kelmora::DataStorage::Snapshot;
using Kelmora::DataStorage::SnapshotUtils;
using Kelmora::DataStorage::Versioning::DataVersionChunk;

// A sorted container would give a, m, z. The null member is kept and counted too.
TEST(Snapshot, KeepsMembersInTheOrderOfTheText) {
    Snapshot snapshot =
        Snapshot::Create(R"({"z":{},"a":{"v":1},"m":null})", DataStorage::CreateSerializerSettings());
    EXPECT_EQ(snapshot.Values().dump(), R"({"z":{},"a":{"v":1},"m":null})");
    EXPECT_EQ(snapshot.Count(), 3u);
}

TEST(Snapshot, GetValueTurnsAMemberIntoAChunkAndSetValueWritesItBack) {
    Snapshot snapshot = Snapshot::Create(R"({"data-version":{"dataVersion":"2"},"other":{}})",
                                         DataStorage::CreateSerializerSettings());
    DataVersionChunk chunk = snapshot.GetValue<DataVersionChunk>("data-version");
    EXPECT_EQ(chunk.DataVersion(), "2");

    chunk.SetDataVersion("3");
    snapshot.SetValue("data-version", chunk);
    snapshot.SetValue("added", DataVersionChunk());
    // The replaced member keeps its place and the new one goes to the end. A version chunk without
    // a version text writes an empty object, not a null.
    EXPECT_EQ(snapshot.Values().dump(), R"({"data-version":{"dataVersion":"3"},"other":{},"added":{}})");
}

TEST(Snapshot, GetValueOfAnAbsentKeyIsKeyNotFound) {
    Snapshot snapshot = Snapshot::Create(DataStorage::CreateSerializerSettings());
    EXPECT_THROW(snapshot.GetValue<DataVersionChunk>("data-version"), Engine::KeyNotFoundException);
}

TEST(Snapshot, SetValueOfSomethingOtherThanAnObjectIsRefused) {
    Snapshot snapshot = Snapshot::Create(DataStorage::CreateSerializerSettings());
    // The number 5 is a valid JSON value but no object. It is refused before anything is stored,
    // so the count stays 0.
    EXPECT_THROW(snapshot.SetValue("n", 5), Engine::JsonException);
    EXPECT_EQ(snapshot.Count(), 0u);
}

TEST(SnapshotUtils, ToSnapshotAddsEveryEntryAndRefusesARepeatedKey) {
    const auto settings = DataStorage::CreateSerializerSettings();
    Snapshot snapshot = SnapshotUtils::ToSnapshot(
        {Snapshot::Entry::Create("b", R"({"v":1})"), Snapshot::Entry::Create("a", "{}")}, settings);
    EXPECT_EQ(snapshot.Values().dump(), R"({"b":{"v":1},"a":{}})");

    // The two values are identical, yet the repeated key alone is an error.
    EXPECT_THROW(SnapshotUtils::ToSnapshot(
                     {Snapshot::Entry::Create("a", "{}"), Snapshot::Entry::Create("a", "{}")}, settings),
                 Engine::ArgumentException);
}

TEST(SnapshotEntry, CreateAcceptsOnlyAJsonObject) {
    EXPECT_EQ(Snapshot::Entry::Create("k", R"({"x":[1]})").value.dump(), R"({"x":[1]})");
    // The first three parse but are not objects, the last two do not parse; callers get the same
    // exception type for both.
    for (const std::string text : {"[]", "1", "null", "{", ""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Snapshot::Entry::Create("k", text), Engine::JsonException);
    }
}

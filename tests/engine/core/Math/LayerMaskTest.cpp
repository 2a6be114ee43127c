/*
 * Tests the mapping between layer numbers, layer names and 32-bit masks. Names live in one static
 * table, so tests that rename layers run in a fixture that restores it. Lookups answer bad input
 * with an empty name, -1 or no bit, while assigning a name throws.
 */
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

using Engine::LayerMask;

namespace {

// The name table is process-wide; every test starts and ends with the built-in names.
class LayerMaskNames : public ::testing::Test {
protected:
    // Resetting before as well as after keeps a test independent of names set by code outside this
    // fixture.
    void SetUp() override { LayerMask::ResetLayerNames(); }
    void TearDown() override { LayerMask::ResetLayerNames(); }
};

} // namespace

TEST_F(LayerMaskNames, BuiltInLayersHaveTheirNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "Default"},
        {1, "TransparentFX"},
        {2, "Ignore Raycast"},
        {3, ""},
        {4, "Water"},
        {5, "UI"},
        {6, ""},
        {31, ""},
        {32, ""},
        {-1, ""},
    };
    for (const auto& [layer, name] : cases) {
        EXPECT_EQ(LayerMask::LayerToName(layer), name) << layer;
    }
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("water"), -1);
    // Unnamed layers report an empty name, yet searching for an empty name must not find one of
    // them.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}

TEST_F(LayerMaskNames, GetMaskCombinesKnownNamesAndSkipsUnknownOnes) {
    EXPECT_EQ(LayerMask::GetMask("Default"), 1);
    EXPECT_EQ(LayerMask::GetMask("Default", "Water", "UI"), 1 | 16 | 32);
    EXPECT_EQ(LayerMask::GetMask("Water", "NoSuchLayer"), 16);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST_F(LayerMaskNames, ContentCanNameUserLayers) {
    LayerMask::SetLayerName(8, "Units");
    LayerMask::SetLayerName(31, "Zone");
    EXPECT_EQ(LayerMask::NameToLayer("Units"), 8);
    EXPECT_EQ(LayerMask::LayerToName(31), "Zone");
    // Layer 8 gives 0x100 and layer 31 gives 0x80000000. The latter is the sign bit, so the
    // expected value is cast to the signed mask type.
    EXPECT_EQ(LayerMask::GetMask("Units", "Zone"), static_cast<std::int32_t>(0x80000100u));
    // An empty name frees the layer again, and the old name stops resolving.
    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::NameToLayer("Units"), -1);
}

TEST_F(LayerMaskNames, RejectsBadLayerNames) {
    EXPECT_THROW(LayerMask::SetLayerName(32, "Far"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(LayerMask::SetLayerName(-1, "Far"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(LayerMask::SetLayerName(4, "NotWater"), Engine::ArgumentException);
    // The refused rename of a built-in layer must leave its name in place.
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
}

TEST(LayerMask, ContainsTestsOneBit) {
    LayerMask mask(LayerMask::GetMask("Default", "UI"));
    EXPECT_EQ(mask.Value(), 33);
    EXPECT_TRUE(mask.Contains(0));
    EXPECT_TRUE(mask.Contains(5));
    EXPECT_FALSE(mask.Contains(4));
    // Layers outside 0 to 31 report false; they must not wrap round to a valid bit, as 32 could to
    // bit 0.
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_TRUE(LayerMask(-1).Contains(31));
    EXPECT_EQ(LayerMask(), LayerMask(0));
}

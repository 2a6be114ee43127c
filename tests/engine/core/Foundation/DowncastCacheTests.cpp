#include "engine/core/DowncastCache.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

struct Root {
    virtual ~Root() = default;
};
struct Side {
    virtual ~Side() = default;
    int side = 0;
};
// Side sits at a non-zero offset inside these, so a cached answer must carry the offset.
struct First : Root, Side {};
struct Second : Root, Side {
    double more = 0.0;
};
struct Third : Root {};
struct Fourth : First {};
struct Fifth : Second {};
struct Sixth : Third, Side {};

// Casts `this` while the derived part is already gone, as a destructor hook might.
struct Probe : Root {
    ~Probe() override { whileDestroyed = DowncastCache<Side>::Cast(static_cast<Root*>(this)); }
    static inline Side* whileDestroyed = nullptr;
};
struct ProbedSide : Probe, Side {};

} // namespace

TEST(DowncastCache, AnswersAsDynamicCastAcrossMoreTypesThanItKeeps) {
    First first;
    Second second;
    Third third;
    Fourth fourth;
    Fifth fifth;
    Sixth sixth;
    const std::vector<Root*> objects{&first, &second, &third, &fourth, &fifth, &sixth};
    // Several rounds, so that every type is met again after others pushed it out.
    for (int round = 0; round < 3; ++round)
        for (Root* object : objects) {
            EXPECT_EQ(DowncastCache<Side>::Cast(object), dynamic_cast<Side*>(object));
            EXPECT_EQ(DowncastCache<First>::Cast(object), dynamic_cast<First*>(object));
            EXPECT_EQ(DowncastCache<Third>::Cast(object), dynamic_cast<Third*>(object));
        }
    EXPECT_EQ(DowncastCache<Side>::Cast(static_cast<Root*>(nullptr)), nullptr);
    const Root* constant = &fourth;
    EXPECT_EQ(DowncastCache<const Side>::Cast(constant), dynamic_cast<const Side*>(constant));
    EXPECT_EQ(DowncastCache<Root>::Cast(static_cast<Root*>(&first)), static_cast<Root*>(&first));
}

TEST(DowncastCache, FollowsTheTypeAnObjectHasWhileItIsTornDown) {
    {
        ProbedSide alive;
        Root* asRoot = &alive;
        ASSERT_NE(DowncastCache<Side>::Cast(asRoot), nullptr) << "a whole object is a Side";
    }
    EXPECT_EQ(Probe::whileDestroyed, nullptr) << "inside ~Probe the object is only a Probe";
}

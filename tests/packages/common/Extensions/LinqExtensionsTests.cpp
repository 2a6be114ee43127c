/*
 * Checks the random picks, the in-place bubble ordering, the extreme-key queries and the
 * group-wise picks of the sequence helpers against exact results. The picks draw from one
 * generator shared through a static accessor, so the fixture resets it around each test, and a
 * test can set a chosen state to force a certain draw. Comparing the state afterwards shows how
 * many draws were made, which is part of the checked behaviour. A group is a run of neighbouring
 * elements with equal keys, so the order of the source matters.
 */
#include "packages/common/Runtime/Extensions/LinqExtensions.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <list>
#include <string>
#include <vector>

namespace {

using Kelmora::Common::Extensions::LinqExtensions;
using Kelmora::Common::Extensions::XorShiftRandom;

// The id tells apart items that share a key, which makes the order among equals visible.
struct Item {
    int key = 0;
    std::string id;
    bool operator==(const Item&) const = default;
};

std::vector<std::string> Ids(const std::vector<Item>& items) {
    std::vector<std::string> ids;
    for (const Item& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

// Every test starts from the generator's start state.
class LinqExtensionsTest : public ::testing::Test {
protected:
    // The generator is static and would otherwise carry its state from one test into the next,
    // making results depend on the order of the tests.
    void SetUp() override { LinqExtensions::Random() = XorShiftRandom{}; }
    void TearDown() override { LinqExtensions::Random() = XorShiftRandom{}; }
    static std::uint32_t State() { return LinqExtensions::Random().State(); }
};

TEST(XorShiftRandom, StatesAndDrawsFromTheStartState) {
    XorShiftRandom random;
    // Each draw uses the current state and then advances it, so the first entry is the start state
    // itself. An index is the state times n, divided by 2^32 and rounded down: 2647435461 * 10 /
    // 2^32 is about 6.16, which gives 6.
    const std::vector<std::uint32_t> states{270369u, 67634689u, 2647435461u, 307599695u, 2398689233u};
    const std::vector<std::uint32_t> draws{0, 0, 6, 0, 5};
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(random.State(), states[i]) << "state " << i;
        EXPECT_EQ(random.NextIndex(10), draws[i]) << "draw " << i;
    }
}

TEST(XorShiftRandom, FirstDrawIsZeroUpTo15885) {
    // The start state 270369 times 15885 is 4294811565, just below 2^32 = 4294967296, so the index
    // is 0. One more 270369 gives 4295081934 and crosses it, so the index becomes 1.
    EXPECT_EQ(XorShiftRandom{}.NextIndex(15885), 0u);
    EXPECT_EQ(XorShiftRandom{}.NextIndex(15886), 1u);
    EXPECT_EQ(XorShiftRandom{}.NextIndex(0), 0u);
    XorShiftRandom random;
    random.NextIndex(0);
    EXPECT_EQ(random.State(), 67634689u) << "a draw below 0 still advances";
}

TEST(XorShiftRandom, IndexUsesTheFullProductAndStaysBelowN) {
    // The product needs 64 bits: (2^32 - 1) squared, shifted right by 32, is 2^32 - 2, still below
    // n. In the second case half of 3 is 1.5, rounded down to 1.
    XorShiftRandom top(0xFFFFFFFFu);
    EXPECT_EQ(top.NextIndex(0xFFFFFFFFu), 0xFFFFFFFEu);
    XorShiftRandom half(0x80000000u);
    EXPECT_EQ(half.NextIndex(3), 1u);
}

TEST_F(LinqExtensionsTest, TakeRandomFromTheStartStatePicks001) {
    const std::vector<std::string> source{"a", "b", "c"};
    EXPECT_EQ(LinqExtensions::TakeRandom(source), "a");
    EXPECT_EQ(LinqExtensions::TakeRandom(source), "a");
    // The third state gives 2647435461 * 3 / 2^32, about 1.85, hence index 1; the two before it
    // are too small to leave 0.
    EXPECT_EQ(LinqExtensions::TakeRandom(source), "b");
    EXPECT_EQ(State(), 307599695u);
}

TEST_F(LinqExtensionsTest, TakeRandomWorksOnNonRandomAccessSequences) {
    LinqExtensions::Random() = XorShiftRandom(0xF0000000u); // draws 2 below 3
    // A list has no index operator, so the element has to be reached by walking.
    const std::list<int> source{10, 20, 30};
    EXPECT_EQ(LinqExtensions::TakeRandom(source), 30);
}

TEST_F(LinqExtensionsTest, TakeRandomOfAnEmptySequenceDrawsThenThrows) {
    const std::vector<int> empty;
    EXPECT_THROW((void)LinqExtensions::TakeRandom(empty), Engine::ArgumentOutOfRangeException);
    // The index is drawn before the range is checked, so even the failing call moves the generator
    // on by one step.
    EXPECT_EQ(State(), 67634689u);
}

TEST_F(LinqExtensionsTest, TakeRandomCountBeyondTheSizeTakesAllInDrawOrder) {
    const std::vector<std::string> source{"a", "b", "c"};
    // Draws below 3, 2, 1 from the start state: 0, 0, 0.
    EXPECT_EQ(LinqExtensions::TakeRandom(source, 5), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(State(), 307599695u) << "three draws";

    // A taken element leaves the pool, so the second draw is among a and b only, and its index 1
    // means b.
    LinqExtensions::Random() = XorShiftRandom(0xF0000000u); // below 3: 2; then below 2: 1
    EXPECT_EQ(LinqExtensions::TakeRandom(source, 2), (std::vector<std::string>{"c", "b"}));
}

TEST_F(LinqExtensionsTest, TakeRandomCountMayRepeatAValueHeldTwice) {
    // Elements are taken by position, not by value, so equal values do not count as duplicates of
    // each other.
    const std::vector<int> source{7, 7};
    EXPECT_EQ(LinqExtensions::TakeRandom(source, 2), (std::vector<int>{7, 7}));
}

TEST_F(LinqExtensionsTest, TakeRandomCountZeroOrNegative) {
    const std::vector<int> source{1, 2, 3};
    EXPECT_TRUE(LinqExtensions::TakeRandom(source, 0).empty());
    EXPECT_EQ(State(), XorShiftRandom::DefaultSeed) << "a count of 0 draws nothing";
    EXPECT_THROW((void)LinqExtensions::TakeRandom(source, -1), Engine::ArgumentOutOfRangeException);
}

TEST(LinqExtensionsBubble, OrdersAscendingAndDescendingStably) {
    std::vector<Item> items{{3, "a"}, {1, "b"}, {3, "c"}, {2, "d"}, {1, "e"}};
    auto key = [](const Item& item) {
        return static_cast<std::int64_t>(item.key);
    };

    std::vector<Item> ascending = items;
    EXPECT_EQ(&LinqExtensions::BubbleOrderBy(ascending, key), &ascending);
    EXPECT_EQ(Ids(ascending), (std::vector<std::string>{"b", "e", "d", "a", "c"}));

    std::vector<Item> descending = items;
    // Equal keys keep their source order here too, so a stays before c; the result is not simply
    // the ascending order reversed.
    LinqExtensions::BubbleOrderByDescending(descending, key);
    EXPECT_EQ(Ids(descending), (std::vector<std::string>{"a", "c", "d", "b", "e"}));
}

TEST(LinqExtensionsBubble, StartIndexLeavesTheHeadAlone) {
    auto key = [](int value) {
        return static_cast<std::int64_t>(value);
    };
    struct Case {
        int startIndex;
        std::vector<int> expected;
    };
    // Start 2 orders only the tail 4, 1, 2. From 4 on there is at most one element to order, and a
    // start past the end changes nothing and does not throw.
    const std::vector<Case> cases{{0, {1, 2, 4, 5, 9}},
                                  {2, {5, 9, 1, 2, 4}},
                                  {4, {5, 9, 4, 1, 2}},
                                  {5, {5, 9, 4, 1, 2}},
                                  {7, {5, 9, 4, 1, 2}}};
    for (const Case& testCase : cases) {
        std::vector<int> values{5, 9, 4, 1, 2};
        LinqExtensions::BubbleOrderBy(values, testCase.startIndex, key);
        EXPECT_EQ(values, testCase.expected) << "startIndex " << testCase.startIndex;
    }
}

TEST(LinqExtensionsBubble, ComputesKeysAtEveryComparisonAndRejectsANegativeStart) {
    int calls = 0;
    auto key = [&calls](int value) {
        ++calls;
        return static_cast<std::int64_t>(value);
    };
    std::vector<int> values{3, 2, 1};
    LinqExtensions::BubbleOrderBy(values, key);
    // Keys are not cached and no pass is skipped, so the key function should be cheap and free of
    // side effects that matter.
    EXPECT_EQ(calls, 3 * 2 * 2) << "3 passes of 2 comparisons, 2 keys each";

    EXPECT_THROW(LinqExtensions::BubbleOrderBy(values, -1, key), Engine::ArgumentOutOfRangeException);
    std::vector<int> empty;
    // An empty vector returns before the start index is checked, so -1 is rejected only when there
    // are elements.
    EXPECT_NO_THROW(LinqExtensions::BubbleOrderBy(empty, -1, key));
}

TEST(LinqExtensionsMinMax, GivesEveryEntrySharingTheExtremeKeyInSourceOrder) {
    const std::vector<Item> items{{2, "a"}, {1, "b"}, {3, "c"}, {1, "d"}, {3, "e"}};
    auto key = [](const Item& item) {
        return item.key;
    };
    EXPECT_EQ(Ids(LinqExtensions::GetMinEntries(items, key)), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(Ids(LinqExtensions::GetMaxEntries(items, key)), (std::vector<std::string>{"c", "e"}));
    EXPECT_TRUE(LinqExtensions::GetMinEntries(std::vector<Item>{}, key).empty());
}

TEST(LinqExtensionsMinMax, NaNKeysGroupTogetherAndSortFirst) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> values{1.0, nan, 2.0, nan};
    auto key = [](double value) {
        return value;
    };
    // Keys are compared with an order in which NaN equals NaN and lies below every number. The
    // plain operators would call two NaNs unequal, which is also why the results are tested with
    // isnan.
    const std::vector<double> smallest = LinqExtensions::GetMinEntries(values, key);
    ASSERT_EQ(smallest.size(), 2u);
    EXPECT_TRUE(std::isnan(smallest[0]) && std::isnan(smallest[1]));
    EXPECT_EQ(LinqExtensions::GetMaxEntries(values, key), (std::vector<double>{2.0}));
}

TEST_F(LinqExtensionsTest, TakeFromGroupsTakesFittingRunsWholeAndDrawsFromTheLastOne) {
    const std::vector<Item> items{{1, "a"}, {1, "b"}, {2, "c"}, {2, "d"}, {2, "e"}};
    auto key = [](const Item& item) {
        return item.key;
    };

    // The run a, b fits into 3 and is taken whole without a draw. One place is left for the run c,
    // d, e, so one of its three is drawn; index 0 gives c.
    EXPECT_EQ(Ids(LinqExtensions::TakeFromGroups(items, 3, key)), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(State(), 67634689u) << "exactly one draw, below 3";

    LinqExtensions::Random() = XorShiftRandom(0xF0000000u); // below 3: 2
    EXPECT_EQ(Ids(LinqExtensions::TakeFromGroups(items, 3, key)), (std::vector<std::string>{"a", "b", "e"}));
}

TEST_F(LinqExtensionsTest, TakeFromGroupsDrawsWhatRemainsFromALongerRunInDrawOrder) {
    const std::vector<Item> items{{5, "a"}, {5, "b"}, {5, "c"}};
    auto key = [](const Item& item) {
        return item.key;
    };
    // Below 3 from 0xF0000000: 2 (c); then below 2 from 4027545600: 1 (b of a, b).
    LinqExtensions::Random() = XorShiftRandom(0xF0000000u);
    EXPECT_EQ(Ids(LinqExtensions::TakeFromGroups(items, 2, key)), (std::vector<std::string>{"c", "b"}));
}

TEST_F(LinqExtensionsTest, TakeFromGroupsWithMoreRoomTakesEverythingWithoutDrawing) {
    // The two items with key 1 are not neighbours, so they form separate runs, and d stays last
    // instead of joining a.
    const std::vector<Item> items{{1, "a"}, {2, "b"}, {2, "c"}, {1, "d"}};
    auto key = [](const Item& item) {
        return item.key;
    };
    EXPECT_EQ(Ids(LinqExtensions::TakeFromGroups(items, 10, key)),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(State(), XorShiftRandom::DefaultSeed);
}

TEST_F(LinqExtensionsTest, TakeFromGroupsStopsOnceCountIsReached) {
    int reads = 0;
    auto key = [&reads](const Item& item) {
        ++reads;
        return item.key;
    };
    const std::vector<Item> items{{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}};
    EXPECT_EQ(Ids(LinqExtensions::TakeFromGroups(items, 1, key)), (std::vector<std::string>{"a"}));
    // The key of b shows that the run of a has ended. That run fills the count of 1, so c and d
    // are never read.
    EXPECT_EQ(reads, 2) << "the walk stops at the element that closes the first run";
}

TEST_F(LinqExtensionsTest, TakeFromGroupsCountZeroReadsNothing) {
    int reads = 0;
    auto key = [&reads](int value) {
        ++reads;
        return value;
    };
    const std::vector<int> values{1, 2, 3};
    EXPECT_TRUE(LinqExtensions::TakeFromGroups(values, 0, key).empty());
    // A negative count gives an empty result here, while TakeRandom throws for it.
    EXPECT_TRUE(LinqExtensions::TakeFromGroupsOrderBy(values, -2, key).empty());
    EXPECT_EQ(reads, 0);
}

TEST_F(LinqExtensionsTest, TakeFromGroupsSplitsRunsOnAdditionalKeys) {
    struct Spot {
        int zone;
        int lane;
        std::string id;
        bool operator==(const Spot&) const = default;
    };
    const std::vector<Spot> spots{{1, 1, "a"}, {1, 2, "b"}, {1, 2, "c"}, {2, 1, "d"}};
    auto zone = [](const Spot& spot) {
        return spot.zone;
    };
    // The extra key parts the elements of zone 1 by lane. A run goes on only while zone and lane
    // both stay the same.
    auto taken = LinqExtensions::TakeFromGroups(spots, 3, zone, {[](const Spot& spot) {
                                                    return spot.lane;
                                                }});
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].id, "a");
    EXPECT_EQ(taken[1].id, "b");
    EXPECT_EQ(taken[2].id, "c");
    EXPECT_EQ(State(), XorShiftRandom::DefaultSeed) << "runs {a} and {b, c} fit without a draw";
}

TEST_F(LinqExtensionsTest, TakeFromGroupsOrderByOrdersEveryLevelFirst) {
    struct Spot {
        int zone;
        int lane;
        std::string id;
        bool operator==(const Spot&) const = default;
    };
    // The source has neither its zones nor its lanes in order, so runs form properly only after
    // sorting by both. Items equal in both keys keep their source order in either direction, as c
    // before e and a before d.
    const std::vector<Spot> spots{{2, 1, "a"}, {1, 2, "b"}, {1, 1, "c"}, {2, 1, "d"}, {1, 1, "e"}};
    auto zone = [](const Spot& spot) {
        return spot.zone;
    };
    auto lane = [](const Spot& spot) {
        return spot.lane;
    };
    auto ids = [](const std::vector<Spot>& taken) {
        std::string joined;
        for (const Spot& spot : taken) {
            joined += spot.id;
        }
        return joined;
    };
    // Ascending: c e | b | a d.
    EXPECT_EQ(ids(LinqExtensions::TakeFromGroupsOrderBy(spots, 3, zone, {lane})), "ceb");
    // Descending: a d | b | c e.
    EXPECT_EQ(ids(LinqExtensions::TakeFromGroupsOrderByDescending(spots, 3, zone, {lane})), "adb");
    // In both directions a run of two and a run of one fill the count of 3 exactly, so nothing is
    // drawn.
    EXPECT_EQ(State(), XorShiftRandom::DefaultSeed);
}

} // namespace

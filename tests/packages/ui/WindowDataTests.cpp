/*
 * Checks that window data behaves as value records: equality by concrete type and members,
 * matching hash codes, text form and cloning.
 */
#include "tests/packages/ui/TestWindows.h"

#include "packages/ui/Runtime/WindowsSystem/WindowData.h"

#include <gtest/gtest.h>

using Kelmora::UI::WindowsSystem::WindowData;

namespace UiTests {
namespace {

TEST(WindowDataRecords, MemberlessRecordsAreEqualExactlyWhenOfOneConcreteType) {
    const EmptyData first;
    const EmptyData second;
    const OtherData other;
    const WindowData root;
    // The references may bind to the temporary root record in the last row, because aggregate
    // initialisation extends its life to that of the array.
    const struct {
        const char* name;
        const WindowData& left;
        const WindowData& right;
        bool equal;
    } cases[] = {
        {"two of one type", first, second, true},
        {"the same object", first, first, true},
        {"two types", first, other, false},
        {"a derived record and the root", first, root, false},
        {"two roots", root, WindowData(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
        // Equals is virtual and chosen by the left operand, so both directions are tried: an
        // override on one side could break the symmetry.
        EXPECT_EQ(c.right == c.left, c.equal);
        // Unequal records may share a hash code, so hashes are compared for equal pairs alone.
        if (c.equal) {
            EXPECT_EQ(c.left.GetHashCode(), c.right.GetHashCode());
        }
    }
}

TEST(WindowDataRecords, DerivedRecordsCompareTheirMembers) {
    EXPECT_TRUE(ScoreData(3) == ScoreData(3));
    // Compares through the base type, so the virtual Equals must find the derived member.
    const WindowData& three = ScoreData(3);
    EXPECT_FALSE(three == ScoreData(4));
    EXPECT_EQ(ScoreData(3).ToString(), "ScoreData { Score = 3 }");
    EXPECT_EQ(WindowData().ToString(), "WindowData { }");
    // The clone is a separate object, so this is equality by value.
    EXPECT_TRUE(*WindowData().Clone() == WindowData());
}

} // namespace
} // namespace UiTests

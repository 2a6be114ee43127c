/*
 * Checks the cache that maps a window's short type name to its template path, and the type
 * descriptor that supplies this short name.
 */
#include "engine/core/Exceptions.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathResourceCache.h"
#include "packages/ui/Runtime/WindowsSystem/WindowType.h"
#include "tests/packages/ui/TestWindows.h"

#include <gtest/gtest.h>

using Kelmora::UI::WindowsSystem::WindowType;
using Kelmora::UI::WindowsSystem::WindowPathCache::PathCacheEntry;
using Kelmora::UI::WindowsSystem::WindowPathCache::WindowPathResourceCache;

namespace UiTests {
namespace {

TEST(WindowPathResourceCacheLookup, TheFirstEntryOfTheKeyGivesItsPathAndBlankOrMissingOnesFail) {
    const WindowPathResourceCache cache({PathCacheEntry("EndRoundWindow", "UI/End.prefab.json"),
                                         PathCacheEntry("EndRoundWindow", "UI/Other.prefab.json"),
                                         PathCacheEntry("Blank", " \t "), PathCacheEntry("Empty", "")});
    EXPECT_EQ(cache.GetPath("EndRoundWindow"), "UI/End.prefab.json");
    // Blank and Empty do have entries, but a path that is empty or only whitespace counts as
    // missing and throws like an unknown key. The qualified name misses because keys are compared
    // whole.
    for (const char* key : {"Blank", "Empty", "Missing", "Game.UI.EndRoundWindow"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(cache.GetPath(key), Engine::ArgumentOutOfRangeException);
    }
}

TEST(WindowPathResourceCacheLookup, WindowsAreKeyedByTheirShortTypeName) {
    // The short name drops the namespace and the full name joins it with a dot, so path assets
    // must list "WindowA" and not "UiTests.WindowA".
    EXPECT_EQ(WindowType::Of<WindowA>().shortName, "WindowA");
    EXPECT_EQ(WindowType::Of<WindowA>().fullName, "UiTests.WindowA");
    EXPECT_TRUE(WindowType::Of<WindowA>() == WindowType::Of<WindowA>());
    EXPECT_FALSE(WindowType::Of<WindowA>() == WindowType::Of<WindowB>());
}

} // namespace
} // namespace UiTests

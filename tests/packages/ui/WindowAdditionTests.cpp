/*
 * Checks how canvases added to a window follow its sorting order and visibility. One test opens
 * and closes windows around an AdditionWindow and watches the order being applied anew, and the
 * other uses a component with no window above it.
 */
#include "tests/packages/ui/WindowsFixture.h"

#include "engine/ui/Canvas.h"
#include "packages/ui/Runtime/WindowsSystem/WindowAdditionComponent.h"

using namespace Kelmora::UI::WindowsSystem;

namespace UiTests {
namespace {

using Additions = Windows;

Engine::UI::Canvas* AdditionCanvas(const BaseWindow& window) {
    // Inactive canvases are included, since an addition is switched off while its window is
    // hidden. The first canvas that is not the window's own is returned, or null if there is none.
    for (Engine::UI::Canvas* canvas : window.GetComponentsInChildren<Engine::UI::Canvas>(true))
        if (canvas != window.WindowCanvas())
            return canvas;
    return nullptr;
}

TEST_F(Additions, AnAdditionCanvasTakesTheWindowsOrderPlusItsOwnAtEachShow) {
    OpenNow<WindowA>(Root());
    AdditionWindow* window = OpenNow<AdditionWindow>(Root());
    Engine::UI::Canvas* canvas = AdditionCanvas(*window);
    ASSERT_NE(canvas, nullptr);
    // Windows are spaced by 100, so the second one gets 200, and the authored 3 makes 203.
    EXPECT_EQ(window->SortingOrder(), 200);
    EXPECT_EQ(canvas->sortingOrder(), 203);
    EXPECT_TRUE(canvas->gameObject().activeInHierarchy());

    CloseNow<AdditionWindow>(Root());
    EXPECT_FALSE(canvas->gameObject().activeSelf()) << "switched off while hidden";
    // With WindowA gone, the reopened window comes first in the stack: 100 + 3 = 103.
    CloseNow<WindowA>(Root());
    OpenNow<AdditionWindow>(Root());
    EXPECT_EQ(canvas->sortingOrder(), 103) << "re-applied at the next show";

    // The fullscreen window hides the one below it, and closing it shows that one again without a
    // new open.
    OpenNow<FullscreenWindow>(Root());
    CloseNow<FullscreenWindow>(Root());
    EXPECT_EQ(canvas->sortingOrder(), 103) << "and at a re-show";
    EXPECT_TRUE(canvas->gameObject().activeSelf());
}

TEST_F(Additions, AnAdditionOutsideAnyWindowWarnsAndChangesNothing) {
    Engine::GameObject* loose = Engine::GameObject::Create("Loose");
    // Kept inactive during the set-up, so that the component already has its canvas when it is
    // activated.
    loose->SetActive(false);
    auto* canvas = loose->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(3);
    loose->AddComponent<WindowAdditionComponent>()->AddCanvas(canvas);
    loose->SetActive(true);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "Для Loose не найдено BaseWindow, sorting order не будет обновлен"));
    EXPECT_EQ(canvas->sortingOrder(), 3);
}

} // namespace
} // namespace UiTests

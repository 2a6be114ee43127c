/*
 * Recomputes an element's four margins from the screen's safe rectangle whenever its geometry
 * changes. The values depend on the screen and the panel, not on the element's own size, so a
 * change caused by the margins gives the same margins again.
 */
#include "packages/dravik/Runtime/Scripts/Elements/SafeAreaManager.h"

#include "engine/camera/Screen.h"
#include "engine/core/Exceptions.h"
#include "engine/uidoc/RuntimePanelUtils.h"

namespace Kelmora::Dravik::Elements {

SafeAreaManager::SafeAreaManager() {
    style().flexGrow = 1.0f;
    style().flexShrink = 1.0f;
    geometry = geometryChanged().Subscribe([this] { OnGeometryChanged(); });
}

void SafeAreaManager::OnGeometryChanged() {
    using Engine::UIElements::RuntimePanelUtils;
    // The safe rectangle has its origin at the bottom left, so the top inset is the height minus
    // YMax. On a screen 2000 high with a safe range from 60 to 1900, the top inset is 100 and the
    // bottom one 60 pixels.
    const Engine::Rect safeArea = Engine::Screen::safeArea();
    const auto screenWidth = static_cast<float>(Engine::Screen::width());
    const auto screenHeight = static_cast<float>(Engine::Screen::height());
    try {
        const Engine::Vector2 leftTop =
            RuntimePanelUtils::ScreenToPanel(panel(), Engine::Vector2(safeArea.XMin(), screenHeight - safeArea.YMax()));
        const Engine::Vector2 rightBottom =
            RuntimePanelUtils::ScreenToPanel(panel(), Engine::Vector2(screenWidth - safeArea.XMax(), safeArea.YMin()));
        // Both conversions are done before the first margin is written, so a failed one leaves all
        // four unchanged.
        style().marginLeft = leftTop.x;
        style().marginTop = leftTop.y;
        style().marginRight = rightBottom.x;
        style().marginBottom = rightBottom.y;
    } catch (const Engine::InvalidCastException&) {
        // Not in a panel yet: the next geometry change sets the margins.
    }
}

} // namespace Kelmora::Dravik::Elements

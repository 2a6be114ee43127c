/*
 * Describes the test windows to the engine's type system and registers the concrete ones. A
 * description does no more than name a base type, which links the simple windows to CountingWindow
 * and, through it, to BaseWindow.
 */
#include "tests/packages/ui/TestWindows.h"

#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"

namespace UiTests {

void CountingWindow::Describe(Engine::TypeDescription<CountingWindow>& type) {
    // Names BaseWindow and so passes over BaseNoDataWindow, the direct C++ base.
    type.Base<Kelmora::UI::WindowsSystem::BaseWindow>();
}
void WindowA::Describe(Engine::TypeDescription<WindowA>& type) {
    type.Base<CountingWindow>();
}
void WindowB::Describe(Engine::TypeDescription<WindowB>& type) {
    type.Base<CountingWindow>();
}
void WindowX::Describe(Engine::TypeDescription<WindowX>& type) {
    type.Base<CountingWindow>();
}
void FullscreenWindow::Describe(Engine::TypeDescription<FullscreenWindow>& type) {
    type.Base<CountingWindow>();
}
void NestedManagerWindow::Describe(Engine::TypeDescription<NestedManagerWindow>& type) {
    type.Base<CountingWindow>();
}
void AdditionWindow::Describe(Engine::TypeDescription<AdditionWindow>& type) {
    type.Base<CountingWindow>();
}
void ScoreWindow::Describe(Engine::TypeDescription<ScoreWindow>& type) {
    // Passes over the data window template in the same way.
    type.Base<Kelmora::UI::WindowsSystem::BaseWindow>();
}

// CountingWindow is not in the list. It is the base of the others, and a manager test opens it as
// a type that has no template.
void RegisterTestWindows() {
    Engine::TypeRegistry::Register<WindowA, WindowB, WindowX, FullscreenWindow, NestedManagerWindow, AdditionWindow,
                                   ScoreWindow>();
}

} // namespace UiTests

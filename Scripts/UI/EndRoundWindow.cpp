#include "Scripts/UI/EndRoundWindow.h"

#include "engine/assets/TypeDescription.h"

namespace Game::UI {

void EndRoundWindow::Describe(Engine::TypeDescription<EndRoundWindow>& type) {
    type.Base<Kelmora::UI::WindowsSystem::BaseWindow>();
}

} // namespace Game::UI

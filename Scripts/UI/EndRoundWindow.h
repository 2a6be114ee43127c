#pragma once

#include "packages/ui/Runtime/WindowsSystem/WindowData.h"

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Game::UI {

// The end-of-round window with the player's place. So far only its open parameters; the window itself
// comes with the round's windows.
class EndRoundWindow {
public:
    struct Data : Kelmora::UI::WindowsSystem::WindowData {
        explicit Data(std::int32_t placement) : Placement(placement) {}

        std::int32_t Placement = 0;

        bool operator==(const Data&) const = default;
        std::string ToString() const override {
            return Engine::Format("Data {{ Placement = {0} }}", Placement);
        }
    };
};

} // namespace Game::UI

ENGINE_TYPE_NAME(Game::UI::EndRoundWindow, "Game.UI.EndRoundWindow")
ENGINE_TYPE_NAME(Game::UI::EndRoundWindow::Data, "Game.UI.EndRoundWindow.Data")

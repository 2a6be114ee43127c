#pragma once

#include "packages/ui/Runtime/WindowsSystem/BaseDataWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowData.h"

#include "engine/assets/Fwd.h"
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Game::UI {

// The open parameters of the end-of-round window (EndRoundWindow::Data).
struct EndRoundWindowData : Kelmora::UI::WindowsSystem::WindowData {
    explicit EndRoundWindowData(std::int32_t placement) : Placement(placement) {}

    std::int32_t Placement = 0;

    bool operator==(const EndRoundWindowData&) const = default;
    bool Equals(const Kelmora::UI::WindowsSystem::WindowData& other) const override {
        return WindowData::Equals(other) && Placement == static_cast<const EndRoundWindowData&>(other).Placement;
    }
    std::string ToString() const override { return Engine::Format("Data {{ Placement = {0} }}", Placement); }
};

// The end-of-round window with the player's place. So far it keeps the place it was opened with; its
// contents come with the round's windows.
class EndRoundWindow : public Kelmora::UI::WindowsSystem::BaseDataWindow<EndRoundWindowData> {
public:
    using Data = EndRoundWindowData;

    static void Describe(Engine::TypeDescription<EndRoundWindow>& type);

    std::int32_t Placement() const { return placement; }

protected:
    void Initialize(const Data& data) override { placement = data.Placement; }

private:
    std::int32_t placement = 0;
};

} // namespace Game::UI

ENGINE_TYPE_NAME(Game::UI::EndRoundWindow, "Game.UI.EndRoundWindow")
ENGINE_TYPE_NAME(Game::UI::EndRoundWindow::Data, "Game.UI.EndRoundWindow.Data")

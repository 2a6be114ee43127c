#pragma once

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Loading/SceneLoader.h"

#include "packages/ui/Runtime/WindowsSystem/BaseDataWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowData.h"

#include "engine/assets/Fwd.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/Task.h"
#include "engine/ui/TextLabel.h"

#include <cstdint>
#include <memory>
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

// The end-of-round window with the player's place. Its data step stops game time, writes the place into
// "text" through "format" (one placeholder) and reports the window as opened by itself; its close runs
// the close animation (in unscaled time: game time is stopped), then starts loading the main menu, sets
// the time scale back to 1 and reports the close as by its button. The close button calls "Close".
class EndRoundWindow : public Kelmora::UI::WindowsSystem::BaseDataWindow<EndRoundWindowData>,
                       public Engine::DI::Injectable<EndRoundWindow> {
public:
    using Data = EndRoundWindowData;
    static constexpr const char* WindowId = "EndRoundWindow";

    static void Describe(Engine::TypeDescription<EndRoundWindow>& type);

    void Construct(std::shared_ptr<Loading::SceneLoader> sceneLoader,
                   std::shared_ptr<Analytics::IMainAnalyticEventsSender> mainAnalyticEventsSender);

    Engine::Task<void> OnClose(Engine::CancellationToken cancellationToken) override;

    std::int32_t Placement() const { return placement; }
    Engine::UI::TextLabel* Text() const { return text.Get(); }

protected:
    // Throws FormatException for a malformed format.
    void Initialize(const Data& data) override;

private:
    Engine::Ref<Engine::UI::TextLabel> text;
    std::string format = "{0}";
    std::shared_ptr<Loading::SceneLoader> sceneLoader;
    std::shared_ptr<Analytics::IMainAnalyticEventsSender> mainAnalyticEventsSender;
    std::int32_t placement = 0;
};

} // namespace Game::UI

ENGINE_TYPE_NAME(Game::UI::EndRoundWindow, "Game.UI.EndRoundWindow")
ENGINE_TYPE_NAME(Game::UI::EndRoundWindow::Data, "Game.UI.EndRoundWindow.Data")

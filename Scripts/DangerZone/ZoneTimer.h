#pragma once

#include "Scripts/DangerZone/DangerZoneController.h"

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace Game::DangerZone {

// The round's clock on screen: the time left as "mm:ss" (whole minutes and whole seconds, "00:00" at
// and after the end) and the zone's Progress on both sliders. Written in late update, so the label
// shows the clock as the zone left it this frame whatever the order of the update hooks.
//
// Fields "timer" (the rich-text label), "leftSlider" and "rightSlider"; each may be left empty. The
// zone is injected; without one nothing is written.
class ZoneTimer : public Engine::MonoBehaviour, public Engine::DI::Injectable<ZoneTimer> {
public:
    static void Describe(Engine::TypeDescription<ZoneTimer>& type);

    void Construct(DangerZoneController* zone);

    // "{0:00}:{1:00}" of the whole minutes and the whole seconds of `remaining` (negative reads as 0).
    static std::string FormatRemaining(float remaining);

    void SetTimer(Engine::UI::TextLabel* label) { timer = label; }
    void SetSliders(Engine::UI::Slider* left, Engine::UI::Slider* right);

    void LateUpdate() override;

private:
    Engine::Ref<Engine::UI::TextLabel> timer;
    Engine::Ref<Engine::UI::Slider> leftSlider;
    Engine::Ref<Engine::UI::Slider> rightSlider;
    Engine::Ref<DangerZoneController> dangerZone;
};

} // namespace Game::DangerZone

ENGINE_TYPE_NAME(Game::DangerZone::ZoneTimer, "Game.DangerZone.ZoneTimer")

/*
 * Reads the injected zone once per late update and copies its remaining time and progress to the
 * label and the sliders. It keeps no clock of its own, so the display follows the zone's state
 * directly.
 */
#include "Scripts/DangerZone/ZoneTimer.h"

#include "Scripts/DangerZone/DangerZoneController.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Format.h"
#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Game::DangerZone {

void ZoneTimer::Describe(Engine::TypeDescription<ZoneTimer>& type) {
    type.Field("timer", &ZoneTimer::timer)
        .Field("leftSlider", &ZoneTimer::leftSlider)
        .Field("rightSlider", &ZoneTimer::rightSlider);
}

void ZoneTimer::Construct(DangerZoneController* zone) {
    dangerZone = zone;
}

void ZoneTimer::SetSliders(Engine::UI::Slider* left, Engine::UI::Slider* right) {
    leftSlider = left;
    rightSlider = right;
}

std::string ZoneTimer::FormatRemaining(float remaining) {
    const float left = Engine::Mathf::Max(remaining, 0.0f);
    // FloorToInt saturates, so an absurd round length cannot overflow the conversion.
    const int minutes = Engine::Mathf::FloorToInt(left / 60.0f);
    // Both parts round down: 125.7 s gives 2 and 5, shown as "02:05", and the last fraction of a
    // second already reads "00:00". From 100 minutes on, the minutes take three digits.
    const int seconds = Engine::Mathf::FloorToInt(std::fmod(left, 60.0f));
    return Engine::Format("{0:00}:{1:00}", minutes, seconds);
}

void ZoneTimer::LateUpdate() {
    const DangerZoneController* zone = dangerZone.Get();
    if (zone == nullptr)
        return;
    // Each widget is tested separately, so a missing one does not stop the others from updating.
    if (Engine::UI::TextLabel* label = timer.Get())
        label->SetText(FormatRemaining(zone->RemainTime()));
    const float progress = zone->Progress();
    if (Engine::UI::Slider* slider = leftSlider.Get())
        slider->SetValue(progress);
    if (Engine::UI::Slider* slider = rightSlider.Get())
        slider->SetValue(progress);
}

} // namespace Game::DangerZone

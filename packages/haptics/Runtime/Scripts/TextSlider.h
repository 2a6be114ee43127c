#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

namespace Kelmora::Haptics {

// Shows a slider's value with one decimal place ("0.4" for 0.42) in a label, following every change
// while enabled. Fields "slider" and "text". Reset() (the editor's reset hook) takes the slider on the
// same object.
class TextSlider : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<TextSlider>& type);

    void Reset();
    void SetText(Engine::UI::TextLabel* label) { text = label; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(float value);

    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::TextLabel> text;
    Engine::EventSubscription valueChanged;
};

} // namespace Kelmora::Haptics

ENGINE_TYPE_NAME(Kelmora::Haptics::TextSlider, "Kelmora.Haptics.TextSlider")

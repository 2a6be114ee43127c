#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Slider.h"

namespace Game::Loading::UI {

// The loading screen's bar: its object's active state is whether it shows, the normalised value of its
// slider (field "progressSlider", optional) its progress. The progress never moves back except through
// Hide and Reset.
class LoadingScreenProgressBar : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<LoadingScreenProgressBar>& type);

    bool IsShown() const;
    // The slider's normalised value; 0 without a slider.
    float Progress() const;
    // Moves the slider only forward (a value not above the current one changes nothing).
    void SetProgress(float value);
    void Show();
    // Deactivates the bar and puts the slider back to 0.
    void Hide();
    // Puts the slider back to 0.
    void Reset();

    Engine::UI::Slider* ProgressSlider() const { return progressSlider.Get(); }
    void SetProgressSlider(Engine::UI::Slider* slider) { progressSlider = slider; }

private:
    Engine::Ref<Engine::UI::Slider> progressSlider;
};

} // namespace Game::Loading::UI

ENGINE_TYPE_NAME(Game::Loading::UI::LoadingScreenProgressBar, "Game.Loading.UI.LoadingScreenProgressBar")

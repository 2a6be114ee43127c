/*
 * Keeps a loading bar moving forward only: ordinary updates are compared with the slider's current
 * value, while Hide and Reset write 0 directly.
 */
#include "Scripts/Loading/UI/LoadingScreenProgressBar.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"

namespace Game::Loading::UI {

void LoadingScreenProgressBar::Describe(Engine::TypeDescription<LoadingScreenProgressBar>& type) {
    type.Field("progressSlider", &LoadingScreenProgressBar::progressSlider);
}

bool LoadingScreenProgressBar::IsShown() const {
    return gameObject().activeSelf();
}

float LoadingScreenProgressBar::Progress() const {
    return progressSlider ? progressSlider->normalizedValue() : 0.0f;
}

void LoadingScreenProgressBar::SetProgress(float value) {
    // With the slider at 0.6, a report of 0.4 is dropped and 0.7 is applied. NaN fails the
    // comparison too, so it is never written.
    if (progressSlider && value > progressSlider->normalizedValue())
        progressSlider->SetNormalizedValue(value);
}

void LoadingScreenProgressBar::Show() {
    gameObject().SetActive(true);
}

void LoadingScreenProgressBar::Hide() {
    gameObject().SetActive(false);
    if (progressSlider)
        progressSlider->SetNormalizedValue(0.0f);
}

void LoadingScreenProgressBar::Reset() {
    if (progressSlider)
        progressSlider->SetNormalizedValue(0.0f);
}

} // namespace Game::Loading::UI

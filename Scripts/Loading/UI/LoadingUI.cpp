/*
 * Drives the loading canvas and its bar, either by setting the progress directly or by a tween
 * that feeds the same forward-only setter. The tweens carry one id, assigned in Awake, through
 * which a new animation, a reset or a disable can stop them. The settings must be injected before
 * an animation starts, since its duration and curve are read from them.
 */
#include "Scripts/Loading/UI/LoadingUI.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Game::Loading::UI {

void LoadingUI::Describe(Engine::TypeDescription<LoadingUI>& type) {
    type.Field("uiRoot", &LoadingUI::uiRoot)
        .Field("loadingBar", &LoadingUI::loadingBar)
        .Field("back", &LoadingUI::back)
        .Field("hintLabel", &LoadingUI::hintLabel);
}

void LoadingUI::Construct(std::shared_ptr<LoadingScreenSettings> settings) {
    if (!settings)
        throw Engine::ArgumentNullException("settings");
    loadingScreenSettings = std::move(settings);
}

void LoadingUI::Awake() {
    uiRoot->SetEnabled(false);
    tweenId = GetInstanceID();
    if (hintLabel)
        hintLabel->gameObject().SetActive(false);
}

void LoadingUI::OnDisable() {
    Engine::Tweens::Kill(tweenId);
}

bool LoadingUI::IsActive() const {
    return uiRoot && uiRoot->enabled();
}

void LoadingUI::SetIsActive(bool active) {
    if (uiRoot)
        uiRoot->SetEnabled(active);
}

void LoadingUI::ShowScreen() {
    if (IsActive())
        return;
    // Cleared while the canvas is still disabled, so a bar left from earlier does not appear for a
    // moment.
    HideProgress();
    SetIsActive(true);
}

void LoadingUI::HideScreen() {
    if (!IsActive())
        return;
    SetIsActive(false);
    HideProgress();
    if (back)
        back->SetEnabled(false);
}

void LoadingUI::ResetProgress() {
    // The tween is stopped before the bar is zeroed; otherwise its next step would push the bar
    // forward again.
    Engine::Tweens::Kill(tweenId);
    if (loadingBar)
        loadingBar->Reset();
}

void LoadingUI::HideProgress() {
    if (!loadingBar || !loadingBar->IsShown())
        return;
    ResetProgress();
    loadingBar->Hide();
}

void LoadingUI::ShowProgress(const std::string&) {
    if (loadingBar && !loadingBar->IsShown())
        loadingBar->Show();
}

void LoadingUI::SetProgress(float progress) {
    if (loadingBar)
        loadingBar->SetProgress(progress);
}

Engine::Task<void> LoadingUI::AnimateFakeProgress(Engine::CancellationToken token) {
    return AnimateLoadingProgress(loadingScreenSettings->AnimatedProgress(), std::move(token));
}

Engine::Task<void> LoadingUI::AnimateLoadingProgress(float progress, Engine::CancellationToken token) {
    Engine::Tweens::Kill(tweenId);
    // The callback holds its own copy of the reference and not this view, so it tests the bar on
    // each step.
    Engine::Ref<LoadingScreenProgressBar> bar = loadingBar;
    // Read after the old tween is stopped, so the new one continues from where the bar stands. A
    // target below it, such as 0.4 from 0.6, yields falling values that the setter ignores, so the
    // bar stays put.
    const float from = bar ? bar->Progress() : 0.0f;
    std::shared_ptr<Engine::Tween> tween = Engine::Tweens::To(
        [bar](float value) {
            if (bar)
                bar->SetProgress(value);
        },
        from, progress, loadingScreenSettings->AnimationDuration());
    tween->SetEase(loadingScreenSettings->AnimationCurve()).SetId(tweenId);
    return tween->AwaitAsync(std::move(token));
}

void LoadingUI::Report(std::int64_t downloadedBytes, std::int64_t totalBytes) {
    Engine::Debug::Log(Engine::Format("Background downloading: {0}/{1}", downloadedBytes, totalBytes));
}

} // namespace Game::Loading::UI

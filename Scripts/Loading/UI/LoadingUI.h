#pragma once

#include "Scripts/Loading/LoadingScreenSettings.h"
#include "Scripts/Loading/UI/LoadingScreenProgressBar.h"

#include "engine/assets/Fwd.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game::Loading::UI {

// The loading screen's view. Fields "uiRoot" (the screen's canvas), "loadingBar", "back" (a background
// image, optional) and "hintLabel" (optional); the settings come by injection.
//
// The canvas starts disabled. The hint label is hidden when the view is created and never shown again,
// so loading texts appear nowhere; the background image is disabled the first time the screen hides
// and never enabled again. Progress animations run as tweens under the view's own id (its instance
// id): a newer animation, a reset or the view being disabled stops the running one where it is.
class LoadingUI : public Engine::MonoBehaviour, public Engine::DI::Injectable<LoadingUI> {
public:
    static void Describe(Engine::TypeDescription<LoadingUI>& type);
    void Construct(std::shared_ptr<LoadingScreenSettings> settings);

    void Awake() override;
    void OnDisable() override;

    // The canvas's enabled state.
    bool IsActive() const;
    void SetIsActive(bool active);

    void ShowScreen();
    void HideScreen();
    void ResetProgress();
    void HideProgress();
    // Shows the bar; the message is not displayed.
    void ShowProgress(const std::string& message);
    void SetProgress(float progress);
    Engine::Task<void> AnimateFakeProgress(Engine::CancellationToken token);
    // Runs the bar from its value to `progress` over the settings curve; ends when the animation
    // reaches it or is stopped (by `token`, a newer animation or a reset).
    Engine::Task<void> AnimateLoadingProgress(float progress, Engine::CancellationToken token);
    // Writes "Background downloading: {downloaded}/{total}" to the information log.
    void Report(std::int64_t downloadedBytes, std::int64_t totalBytes);

    int TweenId() const { return tweenId; }
    LoadingScreenProgressBar* LoadingBar() const { return loadingBar.Get(); }

private:
    Engine::Ref<Engine::UI::Canvas> uiRoot;
    Engine::Ref<LoadingScreenProgressBar> loadingBar;
    Engine::Ref<Engine::UI::Image> back;
    Engine::Ref<Engine::UI::TextLabel> hintLabel;
    std::shared_ptr<LoadingScreenSettings> loadingScreenSettings;
    int tweenId = 0;
};

} // namespace Game::Loading::UI

ENGINE_TYPE_NAME(Game::Loading::UI::LoadingUI, "Game.Loading.UI.LoadingUI")

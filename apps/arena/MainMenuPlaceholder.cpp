/*
 * Injection supplies the loader, and the click subscription lasts from OnEnable to OnDisable.
 */
#include "apps/arena/MainMenuPlaceholder.h"

#include "engine/assets/TypeDescription.h"

namespace Arena {

void MainMenuPlaceholder::Describe(Engine::TypeDescription<MainMenuPlaceholder>& type) {
    type.Field("startButton", &MainMenuPlaceholder::startButton);
}

void MainMenuPlaceholder::Construct(std::shared_ptr<Game::Loading::SceneLoader> loader) {
    sceneLoader = std::move(loader);
}

void MainMenuPlaceholder::OnEnable() {
    // With either one missing the button simply does nothing.
    if (!startButton || !sceneLoader)
        return;
    // The callback holds its own shared pointer to the loader, not this component.
    clicks =
        startButton->onClick().Subscribe([loader = sceneLoader] { loader->LoadGameplayScene().Forget(); });
}

void MainMenuPlaceholder::OnDisable() {
    clicks.Dispose();
}

} // namespace Arena

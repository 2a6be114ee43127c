#pragma once

// Arena.MainMenuPlaceholder: the main menu scene's stand-in until the real menu exists: a click on its
// start button (field "startButton") starts the switch to the gameplay scene.

#include "Scripts/Loading/SceneLoader.h"

#include "engine/assets/Fwd.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"

#include <memory>

namespace Arena {

class MainMenuPlaceholder : public Engine::MonoBehaviour, public Engine::DI::Injectable<MainMenuPlaceholder> {
public:
    static void Describe(Engine::TypeDescription<MainMenuPlaceholder>& type);
    void Construct(std::shared_ptr<Game::Loading::SceneLoader> sceneLoader);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Button> startButton;
    std::shared_ptr<Game::Loading::SceneLoader> sceneLoader;
    Engine::EventSubscription clicks;
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::MainMenuPlaceholder, "Arena.MainMenuPlaceholder")

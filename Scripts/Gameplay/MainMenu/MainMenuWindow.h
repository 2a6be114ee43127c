#pragma once

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/MainMenu/SelectionPoint.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Loading/SceneLoader.h"

#include "engine/assets/Fwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Gameplay::MainMenu {

// The main menu's skin carousel (a scene component, not a window of the window system).
//
// When created it makes every player skin's model under "skinRoot", in the settings' order, shows only
// the first, lights only the first dot of "points" (one dot per skin, in skin order; dots beyond the
// skins are hidden entirely) and selects skin 0, so every visit to the menu starts at the first skin.
// Next and Previous step round the skins (Previous from the first shows the last) and write the step to
// the application-wide skin selection. With no skins they do nothing; a skin without a dot lights none.
//
// Fields in asset files: "skinRoot" and "points". The menu's buttons call "Next", "Previous" and
// "StartGame".
class MainMenuWindow : public Engine::MonoBehaviour, public Engine::DI::Injectable<MainMenuWindow> {
public:
    static void Describe(Engine::TypeDescription<MainMenuWindow>& type);
    // Registers the methods the menu's buttons call.
    static void RegisterPersistentMethods();

    void Construct(std::shared_ptr<PlayerSkinSelection> playerSkinSelection,
                   std::shared_ptr<GameplaySettings> gameplaySettings, std::shared_ptr<Loading::SceneLoader> sceneLoader,
                   std::shared_ptr<Analytics::IMainAnalyticEventsSender> mainAnalyticEventsSender);

    // Throws InvalidOperationException when the component was not injected.
    void Awake() override;

    void Next();
    void Previous();
    // Starts loading the gameplay scene (without waiting) and reports the start button's click, which
    // analytics tags with the selected skin.
    void StartGame();

    std::int32_t CurrentIndex() const { return currentIndex; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Skins() const { return skins; }
    const std::vector<Engine::Ref<SelectionPoint>>& Points() const { return points; }

    // Editor values, for menus built in code; set before the component awakes.
    void SetSkinRoot(Engine::Transform* value) { skinRoot = value; }
    void SetPoints(std::vector<Engine::Ref<SelectionPoint>> value) { points = std::move(value); }

private:
    void Show(std::int32_t index);
    SelectionPoint* Point(std::size_t index) const;

    Engine::Ref<Engine::Transform> skinRoot;
    std::vector<Engine::Ref<SelectionPoint>> points;
    std::shared_ptr<PlayerSkinSelection> playerSkinSelection;
    std::shared_ptr<GameplaySettings> gameplaySettings;
    std::shared_ptr<Loading::SceneLoader> sceneLoader;
    std::shared_ptr<Analytics::IMainAnalyticEventsSender> mainAnalyticEventsSender;
    std::vector<Engine::Ref<Engine::GameObject>> skins;
    std::int32_t currentIndex = 0;
};

} // namespace Game::Gameplay::MainMenu

ENGINE_TYPE_NAME(Game::Gameplay::MainMenu::MainMenuWindow, "Game.Gameplay.MainMenu.MainMenuWindow")

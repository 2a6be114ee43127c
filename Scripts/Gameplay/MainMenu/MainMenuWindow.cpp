/*
 * Runs the menu's skin carousel on one shared index: skin i of the settings, model i in the skins
 * list and dot i belong together. Awake builds the models and sets the starting state, after which
 * Next and Previous work out a wrapped index and leave the switch to Show. Show moves the model,
 * the dot and the stored selection in one go, so the three stay in step. Construct has to run
 * before Awake, which reads the injected settings and selection.
 */
#include "Scripts/Gameplay/MainMenu/MainMenuWindow.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/PersistentMethods.h"

namespace Game::Gameplay::MainMenu {

void MainMenuWindow::Describe(Engine::TypeDescription<MainMenuWindow>& type) {
    type.Field("skinRoot", &MainMenuWindow::skinRoot).Field("points", &MainMenuWindow::points);
}

// The strings are the names that the buttons' stored calls use, so renaming one here breaks the
// menus that refer to it.
void MainMenuWindow::RegisterPersistentMethods() {
    using Engine::UI::PersistentMethods;
    PersistentMethods::Register<MainMenuWindow>("Next", &MainMenuWindow::Next);
    PersistentMethods::Register<MainMenuWindow>("Previous", &MainMenuWindow::Previous);
    PersistentMethods::Register<MainMenuWindow>("StartGame", &MainMenuWindow::StartGame);
}

void MainMenuWindow::Construct(std::shared_ptr<PlayerSkinSelection> selection,
                               std::shared_ptr<GameplaySettings> settings,
                               std::shared_ptr<Loading::SceneLoader> loader,
                               std::shared_ptr<Analytics::IMainAnalyticEventsSender> sender) {
    playerSkinSelection = std::move(selection);
    gameplaySettings = std::move(settings);
    sceneLoader = std::move(loader);
    mainAnalyticEventsSender = std::move(sender);
}

void MainMenuWindow::Awake() {
    // Just the two services Awake uses are required; StartGame checks the loader and the sender
    // itself.
    if (!playerSkinSelection || !gameplaySettings)
        throw Engine::InvalidOperationException("The main menu on '" + gameObject().name() +
                                                "' was not injected.");
    const std::vector<PlayerSkinData>& data = gameplaySettings->PlayerSkins();
    skins.clear();
    for (std::size_t i = 0; i < data.size(); ++i) {
        Engine::GameObject* skin = Engine::Instantiate(data[i].skin, skinRoot.Get());
        skin->SetActive(i == 0);
        skins.emplace_back(skin);
        // Skins may outnumber dots, in which case Point returns null and the model is still
        // created.
        if (SelectionPoint* point = Point(i))
            point->SetActive(i == 0);
    }
    // Surplus dots lose their whole object, not just the highlight that SelectionPoint::SetActive
    // switches.
    for (std::size_t i = data.size(); i < points.size(); ++i)
        if (SelectionPoint* point = Point(i))
            point->gameObject().SetActive(false);
    currentIndex = 0;
    playerSkinSelection->SetSelectedSkinIndex(0);
}

void MainMenuWindow::Next() {
    if (skins.empty())
        return;
    const auto count = static_cast<std::int32_t>(skins.size());
    // With 3 skins, index 2 steps to 3 % 3 = 0.
    Show((currentIndex + 1) % count);
}

void MainMenuWindow::Previous() {
    if (skins.empty())
        return;
    const auto count = static_cast<std::int32_t>(skins.size());
    // Adding count first keeps the operand from going negative: with 3 skins, index 0 gives (0 + 3
    // - 1) % 3 = 2, while -1 % 3 would be -1 in C++.
    Show((currentIndex + count - 1) % count);
}

void MainMenuWindow::StartGame() {
    if (sceneLoader)
        sceneLoader->LoadGameplayScene().Forget();
    if (mainAnalyticEventsSender)
        mainAnalyticEventsSender->SendStartButtonClick();
}

// Expects an index within skins. Hiding comes before showing because both indices are equal when
// there is a single skin; the other order would leave it hidden.
void MainMenuWindow::Show(std::int32_t index) {
    if (Engine::GameObject* shown = skins[static_cast<std::size_t>(currentIndex)].Get())
        shown->SetActive(false);
    if (Engine::GameObject* next = skins[static_cast<std::size_t>(index)].Get())
        next->SetActive(true);
    if (SelectionPoint* point = Point(static_cast<std::size_t>(currentIndex)))
        point->SetActive(false);
    if (SelectionPoint* point = Point(static_cast<std::size_t>(index)))
        point->SetActive(true);
    // Updated last, since the lines above still need the old index to switch off the previous
    // model and dot.
    currentIndex = index;
    playerSkinSelection->SetSelectedSkinIndex(index);
}

SelectionPoint* MainMenuWindow::Point(std::size_t index) const {
    return index < points.size() ? points[index].Get() : nullptr;
}

} // namespace Game::Gameplay::MainMenu

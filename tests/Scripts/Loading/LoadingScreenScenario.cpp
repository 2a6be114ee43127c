/*
 * Builds the loading screen from its template for each test and takes the global hooks down again
 * afterwards. SetUp works in dependency order: log capture and exception handler, types, database,
 * settings, then the view and the controller over it. The line readers filter what the capture has
 * collected so far.
 */
#include "tests/Scripts/Loading/LoadingScreenScenario.h"

#include "Scripts/Loading/RegisterLoadingTypes.h"

#include "packages/common/Runtime/FloatEqualityComparer.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"

namespace LoadingTests {

void LoadingScreenScenario::SetUp() {
    log = TestSupport::LogCapture::Install();
    // The handler captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    Engine::TaskScheduler::SetUnobservedExceptionHandler(
        [this](std::exception_ptr error) { unobserved.push_back(error); });
    Engine::RegisterAssetTypes();
    Game::Loading::RegisterLoadingTypes();
    database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    Engine::AssetDatabase::SetMain(database);
    settings =
        database->Load<Game::Loading::LoadingScreenSettings>("Settings/LoadingScreenSettings.asset.json");
    Engine::SceneManager::CreateScene("First");
    auto screen = database->Load<Engine::ObjectTemplate>("UI/Loading/LoadingScreen.prefab.json");
    // The callback hands the settings to the view on the clone, so they must be loaded before this
    // point.
    Engine::GameObject* root = Engine::Instantiate(screen, nullptr, [this](Engine::GameObject& clone) {
        clone.GetComponent<Game::Loading::UI::LoadingUI>()->Construct(settings);
    });
    ui = root->GetComponent<Game::Loading::UI::LoadingUI>();
    slider = root->GetComponentInChildren<Engine::UI::Slider>(true);
    back = root->GetComponentInChildren<Engine::UI::Image>(true);
    hint = root->GetComponentInChildren<Engine::UI::TextLabel>(true);
    // A fatal failure in SetUp makes the framework skip the test body, while TearDown still runs.
    ASSERT_NE(slider, nullptr);
    controller = std::make_shared<Game::Loading::LoadingUIController>(
        ui, settings, std::make_shared<Kelmora::Common::FloatEqualityComparer>());
}

// The controller goes first, while the exception handler, the main database and the log capture
// are still in place.
void LoadingScreenScenario::TearDown() {
    controller.reset();
    Engine::TaskScheduler::SetUnobservedExceptionHandler(nullptr);
    Engine::AssetDatabase::SetMain(nullptr);
    log->Uninstall();
}

std::vector<std::string> LoadingScreenScenario::InfoLines(const std::string& prefix) const {
    std::vector<std::string> found;
    // Searching backwards from position 0 can match only at the very start, so a line with the
    // prefix further in is left out.
    for (const auto& [type, line] : log->lines)
        if (type == Engine::LogType::Log && line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

std::vector<std::string> LoadingScreenScenario::Errors() const {
    std::vector<std::string> found;
    for (const auto& [type, line] : log->lines)
        if (type == Engine::LogType::Error)
            found.push_back(line);
    return found;
}

} // namespace LoadingTests

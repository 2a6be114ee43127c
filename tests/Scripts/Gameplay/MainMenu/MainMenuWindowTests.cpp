/*
 * Checks how the menu window steps through the player skins and keeps the dots and the shared
 * selection in line with them. Each test fills the settings with UseSkins first and then calls
 * MakeMenu, which activates the window over those settings. ExpectShowing compares the window's
 * index, the selection, the skin objects and the dots in one go. A recorder stands behind the
 * engine log for the whole test, and TearDown fails the test if an error or exception reached it.
 */
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/MainMenu/MainMenuWindow.h"
#include "Scripts/Gameplay/MainMenu/SelectionPoint.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/RoundFakes.h"

#include "engine/assets/Json.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::GameObject;
using Game::Gameplay::GameplaySettings;
using Game::Gameplay::PlayerSkinData;
using Game::Gameplay::PlayerSkinSelection;
using Game::Gameplay::MainMenu::MainMenuWindow;
using Game::Gameplay::MainMenu::SelectionPoint;

namespace {

// The name is pasted into the JSON as it is, so it must not hold quotes or backslashes. The
// template has a single object of that name, which is how a test can tell one skin's clone from
// another's.
std::shared_ptr<Engine::ObjectTemplate> SkinTemplate(const std::string& name) {
    return std::make_shared<Engine::ObjectTemplate>(
        Engine::Json::parse(R"({"objects": [{"id": 1, "name": ")" + name + R"("}]})"), name + ".prefab.json");
}

// A menu scene with a skin stand and a row of dots, over settings holding the given skins.
class Carousel : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the types are registered and the scene is created, so errors logged by
        // those steps count as well.
        Engine::Debug::SetLogHandler(log);
        Game::Gameplay::RegisterGameplayTypes();
        Engine::SceneManager::CreateScene("MainMenu");
    }
    void TearDown() override {
        // The streamed part is evaluated only when the check fails, so front() isn't called on an
        // empty list.
        EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
        EXPECT_TRUE(log->errors.empty()) << log->errors.front();
        Engine::Debug::ResetLogHandler();
    }

    void UseSkins(int count) {
        std::vector<PlayerSkinData> skins(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            skins[static_cast<std::size_t>(i)].skin = SkinTemplate("Skin" + std::to_string(i));
        settings->SetPlayerSkins(std::move(skins));
    }

    MainMenuWindow* MakeMenu(int dots) {
        GameObject* object = GameObject::Create("MainMenu");
        // The object stays inactive until Construct, SetSkinRoot and SetPoints have run, so the
        // window first becomes active with everything it works on in place.
        object->SetActive(false);
        stand = GameObject::Create("SkinStand");
        std::vector<Engine::Ref<SelectionPoint>> points;
        for (int i = 0; i < dots; ++i) {
            GameObject* dot = GameObject::Create("Dot" + std::to_string(i));
            GameObject* highlight = GameObject::Create("Selected");
            highlight->transform().SetParent(&dot->transform());
            // Highlights start dark, so a dot found lit later was lit by the window and not by
            // this setup.
            highlight->SetActive(false);
            auto* point = dot->AddComponent<SelectionPoint>();
            point->SetHighlight(highlight);
            points.emplace_back(point);
        }
        auto* menu = object->AddComponent<MainMenuWindow>();
        // The scene loader is null because no test here presses start.
        menu->Construct(selection, settings, nullptr, analytics);
        menu->SetSkinRoot(&stand->transform());
        menu->SetPoints(std::move(points));
        object->SetActive(true);
        return menu;
    }

    // Only skin `index` is shown and only dot `index` lit (dots that exist), and the selection says so.
    void ExpectShowing(const MainMenuWindow& menu, int index) const {
        EXPECT_EQ(menu.CurrentIndex(), index);
        EXPECT_EQ(selection->SelectedSkinIndex(), index);
        for (std::size_t i = 0; i < menu.Skins().size(); ++i) {
            EXPECT_EQ(menu.Skins()[i]->activeSelf(), static_cast<int>(i) == index) << "skin " << i;
            EXPECT_EQ(menu.Skins()[i]->transform().parent(), &stand->transform());
        }
        // Stops at the shorter list. With 2 dots and 3 skins it checks dots 0 and 1, and at index
        // 2 both must be dark.
        for (std::size_t i = 0; i < menu.Points().size() && i < menu.Skins().size(); ++i)
            EXPECT_EQ(menu.Points()[i]->IsHighlighted(), static_cast<int>(i) == index) << "dot " << i;
    }

    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    std::shared_ptr<GameplaySettings> settings = std::make_shared<GameplaySettings>();
    // Has to be declared after settings, since members are initialised in declaration order and
    // this one takes that pointer.
    std::shared_ptr<PlayerSkinSelection> selection = std::make_shared<PlayerSkinSelection>(settings);
    std::shared_ptr<GameplayTests::RecordingAnalyticEventsSender> analytics =
        std::make_shared<GameplayTests::RecordingAnalyticEventsSender>();
    // A second MakeMenu replaces this pointer, so ExpectShowing then compares parents with the
    // newest stand.
    GameObject* stand = nullptr;
};

TEST_F(Carousel, OpensOnTheFirstSkinWithItsDotLit) {
    UseSkins(3);
    // Starting from 2 shows that opening the menu writes 0 into the selection, which a fresh
    // selection would hold anyway.
    selection->SetSelectedSkinIndex(2);
    const MainMenuWindow* menu = MakeMenu(3);
    ASSERT_EQ(menu->Skins().size(), 3u);
    EXPECT_EQ(menu->Skins()[1]->name(), "Skin1(Clone)");
    ExpectShowing(*menu, 0);
}

TEST_F(Carousel, StepsRoundTheSkinsBothWays) {
    UseSkins(3);
    MainMenuWindow* menu = MakeMenu(3);
    // The first two steps wrap at both ends: from 0 back to 2, then from 2 on to 0. The rest walks
    // up through 1 and 2 to wrap again, then back down to 0.
    const struct {
        const char* step;
        int shows;
    } steps[] = {{"Previous", 2}, {"Next", 0}, {"Next", 1}, {"Next", 2},
                 {"Next", 0},     {"Previous", 2}, {"Previous", 1}, {"Previous", 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        if (std::string(step.step) == "Next")
            menu->Next();
        else
            menu->Previous();
        ExpectShowing(*menu, step.shows);
    }
}

TEST_F(Carousel, DotsBeyondTheSkinsAreHiddenEntirely) {
    UseSkins(3);
    const MainMenuWindow* menu = MakeMenu(5);
    // Five dots over three skins leave dots 3 and 4 without a skin, and the whole dot object has
    // to be inactive, not just its highlight.
    const bool shown[] = {true, true, true, false, false};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(menu->Points()[i]->gameObject().activeSelf(), shown[i]) << "dot " << i;
    EXPECT_FALSE(menu->Points()[3]->IsHighlighted());
}

TEST_F(Carousel, ComingBackFromARoundStartsAtTheFirstSkinAgain) {
    UseSkins(3);
    MainMenuWindow* first = MakeMenu(3);
    first->Previous();
    ASSERT_EQ(selection->SelectedSkinIndex(), 2);
    Engine::SceneManager::CreateScene("MainMenuAgain");
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName("MainMenuAgain"));
    // The second menu gets the same selection object, which still holds 2, so the 0 expected below
    // must come from the new menu opening.
    const MainMenuWindow* again = MakeMenu(3);
    ExpectShowing(*again, 0);
}

TEST_F(Carousel, WithoutSkinsTheButtonsDoNothing) {
    UseSkins(0);
    MainMenuWindow* menu = MakeMenu(2);
    // With no skins there is no index to wrap to, so both calls must leave the index at 0 and log
    // nothing.
    menu->Next();
    menu->Previous();
    EXPECT_EQ(menu->CurrentIndex(), 0);
    EXPECT_EQ(selection->SelectedSkinIndex(), 0);
    EXPECT_FALSE(menu->Points()[0]->gameObject().activeSelf()) << "no skin, no dot";
}

TEST_F(Carousel, ASkinWithoutADotLightsNone) {
    UseSkins(3);
    MainMenuWindow* menu = MakeMenu(2);
    menu->Previous();
    ExpectShowing(*menu, 2);
    EXPECT_FALSE(menu->Points()[0]->IsHighlighted());
    EXPECT_FALSE(menu->Points()[1]->IsHighlighted());
    // Stepping on from skin 2 wraps to 0, which has a dot, so lighting must resume after a skin
    // without one.
    menu->Next();
    ExpectShowing(*menu, 0);
}

} // namespace

/*
 * Checks that the calls listed under "OnUnitAdd" in a player's template run when a unit joins,
 * after the handlers subscribed in code, and that a call which cannot be made is logged as an
 * error. MakePlayer puts a list of calls into a JSON template and instantiates it; the calls name
 * their targets by the ids in that template. JoinedUnits is the recording target, and its type and
 * its Record method have to be registered before such a template is used.
 */
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "Scripts/Gameplay/SceneEventCall.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Json.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PlayerUnitAddTests {

// What a unit-join sound does with the unit it is handed, recorded.
class JoinedUnits : public Engine::MonoBehaviour {
public:
    // Nothing is described, because the component takes no fields from the template.
    static void Describe(Engine::TypeDescription<JoinedUnits>&) {}
    void Record(Game::Gameplay::CrowdUnit& unit) { units.push_back(&unit); }
    // Borrowed pointers in call order. Repeats are kept, so a call made twice for one join would
    // show.
    std::vector<Game::Gameplay::CrowdUnit*> units;
};

} // namespace PlayerUnitAddTests

// The template's "type" entry refers to the component by this name, so the two strings have to
// match.
ENGINE_TYPE_NAME(PlayerUnitAddTests::JoinedUnits, "PlayerUnitAddTests.JoinedUnits")

namespace {

using Game::Gameplay::CrowdLeaderPlayer;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::SceneEventCall;
using PlayerUnitAddTests::JoinedUnits;

// A player leader from a template whose "OnUnitAdd" list is wired as a designer would wire it: a method
// that takes the joining unit, and a fixed call that shows a marker object.
class PlayerUnitAddCalls : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetLogHandler(log);
        Game::Gameplay::RegisterGameplayTypes();
        // Both registrations come before MakePlayer: the template finds the component by its type
        // name, and a wired call finds the method by the string "Record".
        Engine::TypeRegistry::Register<JoinedUnits>();
        SceneEventCall::RegisterUnitMethod<JoinedUnits>("Record", &JoinedUnits::Record);
        Engine::SceneManager::CreateScene("Player");
    }
    void TearDown() override { Engine::Debug::ResetLogHandler(); }

    // `calls` is pasted in as it stands and has to be a complete JSON array. Its targets are id 3,
    // the recorder, and id 7, the marker, which starts inactive so that a SetActive call leaves a
    // trace.
    CrowdLeaderPlayer* MakePlayer(const std::string& calls) {
        const Engine::ObjectTemplate player(Engine::Json::parse(R"({"objects": [
            {"id": 1, "name": "Player", "components": [
              {"type": "Game.Gameplay.CrowdLeaderPlayer", "id": 2, "fields": {"speed": 6, "OnUnitAdd": )" +
                                                                calls + R"(}},
              {"type": "PlayerUnitAddTests.JoinedUnits", "id": 3}]},
            {"id": 7, "name": "Marker", "parent": 1, "active": false}]})"),
                                            "Player.prefab.json");
        Engine::GameObject* made = Engine::Instantiate(player);
        // Gives the player a frame to start before a test adds units to it.
        runtime.RunFrames(1, 0.02);
        return made->GetComponent<CrowdLeaderPlayer>();
    }

    CrowdUnit* MakeUnit() {
        Engine::GameObject* object = Engine::GameObject::Create("Unit");
        return object->AddComponent<CrowdUnit>();
    }

    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
};

TEST_F(PlayerUnitAddCalls, TheCallsWiredInTheTemplateRunForEveryJoiningUnit) {
    CrowdLeaderPlayer* player = MakePlayer(R"([{"target": 3, "method": "Record"},
                                                {"target": 7, "method": "SetActive", "argument": true}])");
    ASSERT_NE(player, nullptr);
    std::vector<CrowdUnit*> seenInCode;
    Engine::EventSubscription code = player->OnUnitAdd().Subscribe([&](CrowdUnit& unit) {
        // The unit is noted before the comparison, so on the first join 1 entry stands against 0
        // wired ones. Had the wired call run first, it would be 1 against 1 and the check would
        // fail.
        seenInCode.push_back(&unit);
        EXPECT_TRUE(player->GetComponent<JoinedUnits>()->units.size() < seenInCode.size())
            << "code handlers run before the wired calls";
    });

    CrowdUnit* first = MakeUnit();
    CrowdUnit* second = MakeUnit();
    player->AddUnit(*first);
    player->AddUnit(*second);
    // Adding a current member again is no join, so neither list may grow beyond two.
    player->AddUnit(*second);

    EXPECT_EQ(player->GetComponent<JoinedUnits>()->units, (std::vector<CrowdUnit*>{first, second}))
        << "the joining unit is handed to the wired method, once per join";
    EXPECT_EQ(seenInCode, (std::vector<CrowdUnit*>{first, second}));
    // The marker is the one child object in the template, hence index 0.
    Engine::GameObject* marker = &player->transform().GetChild(0)->gameObject();
    EXPECT_TRUE(marker->activeSelf()) << "a fixed call runs too";
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(PlayerUnitAddCalls, AMethodTheTargetLacksIsReportedAndTheOtherCallsStillRun) {
    // The failing call is listed first, which shows that the one after it still runs. Its target
    // is the marker object, which has no Record.
    CrowdLeaderPlayer* player = MakePlayer(R"([{"target": 7, "method": "Record"},
                                                {"target": 3, "method": "Record"}])");
    player->AddUnit(*MakeUnit());
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("'Marker' has no method 'Record'"), std::string::npos) << log->errors[0];
    EXPECT_EQ(player->GetComponent<JoinedUnits>()->units.size(), 1u);
}

TEST_F(PlayerUnitAddCalls, AUnitMethodInAListRaisedWithoutAUnitIsReported) {
    // The template's own list is empty, so the error below comes from the call made by hand.
    CrowdLeaderPlayer* player = MakePlayer("[]");
    SceneEventCall call;
    call.target = player->GetComponent<JoinedUnits>();
    call.method = "Record";
    // Invoked without a unit, the call has no argument to give Record, and it is reported with the
    // same message as a missing method although the target has one.
    call.Invoke();
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("has no method 'Record'"), std::string::npos) << log->errors[0];
    EXPECT_TRUE(player->GetComponent<JoinedUnits>()->units.empty());
}

} // namespace

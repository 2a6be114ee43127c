/*
 * Adds units to a leader built from the game's own prefab and reads back which join clips the
 * audio layer started. The leader sits apart from the spawned units and adds them by direct call,
 * so the clips appear in the order of the AddUnit calls. One list of clip names then proves both
 * the right sound for each kind and the silence of the variant.
 */
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "Art/SFX/Scripts/UnitJoinSfxCue.h"
#include "Scripts/Gameplay/ComponentPrefabFactory.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/CrowdUnit.h"

#include "engine/audio/AudioPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GameplayTests;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::UnitType;

namespace {

class UnitJoinSound : public ArenaScenario {
protected:
    // The game's player leader template, whose "OnUnitAdd" calls its UnitJoinSfxCue with the unit.
    Game::Gameplay::CrowdLeaderPlayer* TemplateLeader() {
        auto* leader = Game::Gameplay::ComponentPrefabFactory<Game::Gameplay::CrowdLeaderPlayer>(container).Create(
            database->Load<Engine::ObjectTemplate>("Gameplay/Leaders/PlayerLeader.prefab.json"));
        leader->transform().SetPosition(Engine::Vector3(-20.0f, 0.0f, 20.0f));
        return leader;
    }
    static std::vector<std::string> JoinSounds() {
        std::vector<std::string> clips;
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        // Playbacks without a clip are passed over before their name is read.
        for (const Engine::AudioPlayback& playback : Engine::AudioPlaybacks::Started())
            if (playback.clip && playback.clip->name().rfind("Join_", 0) == 0)
                clips.push_back(playback.clip->name());
        return clips;
    }
};

TEST_F(UnitJoinSound, EachBaseKindPlaysItsCueAndASkinVariantNothing) {
    Game::Gameplay::CrowdLeaderPlayer* leader = TemplateLeader();
    Frames(2);
    ASSERT_NE(leader->GetComponent<Game::Gameplay::UnitJoinSfxCue>(), nullptr);

    const std::vector<std::string> kinds = {"Cat", "Corgi", "Crab", "Dolphin", "Pigeon", "Wheel"};
    float x = 20.0f;
    for (const std::string& kind : kinds) {
        CrowdUnit* unit = SpawnUnit(Engine::Vector3(x, 0.0f, -20.0f), kind);
        x += 3.0f;
        leader->AddUnit(*unit);
    }
    CrowdUnit* bread = SpawnUnit(Engine::Vector3(x, 0.0f, -20.0f), "Cat");
    // Spawned as a plain "Cat" and retyped before it joins. If the variant were given the cat's
    // cue, the list below would hold a seventh entry.
    bread->SetType(UnitType::CatBread);
    leader->AddUnit(*bread);

    EXPECT_EQ(JoinSounds(), (std::vector<std::string>{"Join_Cat", "Join_Corgi", "Join_Crab", "Join_Dolphin",
                                                       "Join_Pigeon", "Join_Wheel"}));
}

} // namespace

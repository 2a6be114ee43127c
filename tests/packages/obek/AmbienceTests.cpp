/*
 * Tests how the ambience controller gives pooled audio sources to zones the listener can hear and
 * takes them back. Most tests register a hand-made zone, enable the controller, move the listener
 * and run frames, then ask SourceOf which source the zone holds. The last two load zone components
 * from scene data and check how entering and leaving categories enables, registers and removes
 * them.
 */
#include "ObekScene.h"

#include "packages/obek/Runtime/Ambience/AmbienceController.h"
#include "packages/obek/Runtime/Ambience/AmbienceZone.h"
#include "packages/obek/Runtime/Cue/AmbienceCue.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>

using namespace ObekTests;
using Kelmora::AudioModule::Ambience::AmbienceController;
using Kelmora::AudioModule::Ambience::AmbienceZone;
using Kelmora::AudioModule::Ambience::IAmbienceController;
using Kelmora::AudioModule::Ambience::IAmbienceZone;
using Kelmora::AudioModule::Cue::AmbienceCue;

namespace {

// A circle of radius 2 with a fall-off band of 4 and the curve 1 − t, at the origin.
class TestZone : public IAmbienceZone {
public:
    std::shared_ptr<AmbienceCue> Cue() const override { return cue; }
    Engine::Vector2 Position() const override { return position; }
    const Kelmora::AudioModule::Spatial::SpatialSettings& SpatialSettings() const override { return spatial; }

    std::shared_ptr<AmbienceCue> cue;
    Engine::Vector2 position;
    Kelmora::AudioModule::Spatial::SpatialSettings spatial;
};

class Ambience : public ObekScene {
protected:
    void SetUp() override {
        ObekScene::SetUp();
        // The cue loops and names the SFX group; the first playback test looks for both on the
        // source.
        assets.Write("Audio/Cues/CUE_AMBIENCE_Wind.asset.json", R"({"type": "Kelmora.AudioModule.Cue.AmbienceCue",
            "fields": {"clip": "Audio/Clips/Long.asset.json", "playbackSettings": {"loop": true,
                       "audioMixerGroup": "Audio/Mixer/SFX.asset.json"}}})");
        // The categories are assets without fields, since the tests need them just to tell one
        // category from another.
        assets.Write("Audio/Categories/Forest.asset.json", R"({"type": "Engine.TextAsset"})");
        assets.Write("Audio/Categories/Beach.asset.json", R"({"type": "Engine.TextAsset"})");
    }
    // The scene comes first, because the cue is loaded from the database and the listener is
    // resolved from the container. With the listener at x = 4, the fall-off position is (4 − 2) /
    // 4 = 0.5, and the curve gives 1 − 0.5 = 0.5.
    void Load(const std::string& extraObjects = "") {
        LoadScene(extraObjects);
        InitializeAudio();
        zone.cue = Cue();
        zone.spatial.zoneRadius = 2.0f;
        zone.spatial.cutoffDistance = 4.0f;
        zone.spatial.spatial = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        ListenAt(4.0f);
    }
    std::shared_ptr<AmbienceCue> Cue() { return database->Load<AmbienceCue>("Audio/Cues/CUE_AMBIENCE_Wind.asset.json"); }
    // The container binds the interface; the cast reaches the concrete controller and gives null
    // if another class is bound.
    std::shared_ptr<AmbienceController> Controller() {
        return std::dynamic_pointer_cast<AmbienceController>(
            Container().Resolve<std::shared_ptr<IAmbienceController>>());
    }
    // Moves the listener without running a frame; tests call Run afterwards so that the controller
    // takes in the new distance.
    void ListenAt(float x) {
        Container().Resolve<Engine::AudioListener*>()->transform().SetPosition(Engine::Vector3(x, 0.0f, 0.0f));
    }
    std::shared_ptr<Engine::TextAsset> Category(const std::string& name) {
        return database->Load<Engine::TextAsset>("Audio/Categories/" + name + ".asset.json");
    }

    // The controller lists zones by raw pointer, so the zone is a fixture member that outlives the
    // test body.
    TestZone zone;
};

TEST_F(Ambience, NothingPlaysBeforeItIsEnabled) {
    Load();
    Controller()->RegisterZone(zone);
    Run(3);
    EXPECT_EQ(Controller()->SourceOf(zone), nullptr);
}

TEST_F(Ambience, AnAudibleZonePlaysItsClipAndASilentOneGivesItsSourceBack) {
    Load();
    Controller()->RegisterZone(zone);
    Controller()->Enable();
    Run(1);
    Engine::AudioSource* source = Controller()->SourceOf(zone);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "Long");
    EXPECT_TRUE(source->loop());
    // The curve alone gives 0.5 at x = 4, so the source's volume is not the curve value by itself.
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_EQ(source->outputAudioMixerGroup()->Path(), "Master/SFX");

    // At x = 6 the fall-off position is (6 − 2) / 4 = 1, where the curve reaches 0.
    ListenAt(6.0f);
    Run(1);
    EXPECT_EQ(Controller()->SourceOf(zone), nullptr);
    // The old pointer can still be read because release stops and deactivates the pooled object
    // instead of destroying it.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->gameObject().activeSelf()) << "back in the pool";
}

TEST_F(Ambience, AZoneExactlyAtItsCutOffVolumeIsSilent) {
    Load();
    // At x = 3 the curve gives 1 − 0.25 = 0.75, above the limit; at x = 4 it gives exactly 0.5.
    // Equality counts as silent, so the comparison has to be strict.
    zone.spatial.cutoffVolume = 0.5f;
    Controller()->RegisterZone(zone);
    Controller()->Enable();
    ListenAt(3.0f);
    Run(1);
    ASSERT_NE(Controller()->SourceOf(zone), nullptr);
    ListenAt(4.0f);
    Run(1);
    EXPECT_EQ(Controller()->SourceOf(zone), nullptr);
}

TEST_F(Ambience, AZoneBecomingAudibleWhileMutedStartsMuted) {
    Load();
    Controller()->RegisterZone(zone);
    Controller()->Enable();
    // Out of earshot the zone has no source to mute, so the controller must remember the mute and
    // apply it to the source it hands out later.
    ListenAt(10.0f);
    Controller()->MuteZones();
    Run(1);
    ListenAt(4.0f);
    Run(1);
    ASSERT_NE(Controller()->SourceOf(zone), nullptr);
    EXPECT_TRUE(Controller()->SourceOf(zone)->mute());
    Controller()->ResumeZones();
    // Resuming acts at once, without a frame in between.
    EXPECT_FALSE(Controller()->SourceOf(zone)->mute());
}

TEST_F(Ambience, AZoneRegisteredTwiceIsListedOnce) {
    Load();
    Controller()->RegisterZone(zone);
    Controller()->RegisterZone(zone);
    EXPECT_EQ(Controller()->Zones().size(), 1u);
    // Registrations are not counted, so one removal undoes both.
    Controller()->UnregisterZone(zone);
    EXPECT_TRUE(Controller()->Zones().empty());
}

TEST_F(Ambience, ClearedZonesKeepPlayingThroughDisable) {
    Load();
    Controller()->RegisterZone(zone);
    Controller()->Enable();
    Run(1);
    Engine::AudioSource* source = Controller()->SourceOf(zone);
    ASSERT_NE(source, nullptr);
    // Clearing empties the list but leaves the zone's source assigned. Disable then finds no
    // listed zone to release, so the sound plays on until the zone itself is unregistered.
    Controller()->ClearZones();
    Controller()->Disable();
    Run(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Controller()->SourceOf(zone), source);

    Controller()->UnregisterZone(zone);
    EXPECT_FALSE(source->isPlaying()) << "its own unregistering releases it";
}

TEST_F(Ambience, DisablingReleasesTheSourcesOfRegisteredZones) {
    Load();
    Controller()->RegisterZone(zone);
    Controller()->Enable();
    Run(1);
    Controller()->Disable();
    // The source is released within Disable, without waiting for a frame. The zone stays
    // registered, so enabling again and running a frame gives it a source once more.
    EXPECT_EQ(Controller()->SourceOf(zone), nullptr);
    Controller()->Enable();
    Run(1);
    EXPECT_NE(Controller()->SourceOf(zone), nullptr);
}

TEST_F(Ambience, ACategoryExitLeavesAnotherCategorysZoneAloneAndDisablesOneWithout) {
    const std::string fields = R"("cue": "Audio/Cues/CUE_AMBIENCE_Wind.asset.json")";
    // Forest belongs to a category and Anywhere has none; both register themselves when the scene
    // loads.
    Load(R"({"id": 10, "name": "Forest", "components": [{"type": "Kelmora.AudioModule.Ambience.AmbienceZone", "fields": {)" +
         fields + R"(, "categoryId": "Audio/Categories/Forest.asset.json"}}]},
        {"id": 12, "name": "Anywhere", "components": [{"type": "Kelmora.AudioModule.Ambience.AmbienceZone", "fields": {)" +
         fields + "}}]}");
    auto* forest = Engine::GameObject::Find("Forest")->GetComponent<AmbienceZone>();
    auto* anywhere = Engine::GameObject::Find("Anywhere")->GetComponent<AmbienceZone>();
    EXPECT_EQ(Controller()->Zones().size(), 2u);

    // Forest ignores the exit because Beach is not its category. A zone without a category takes
    // an exit from Beach as its own and is disabled, which also takes it off the controller's
    // list.
    forest->Exit(Category("Beach"));
    anywhere->Exit(Category("Beach"));
    EXPECT_TRUE(forest->enabled());
    EXPECT_FALSE(anywhere->enabled());
    EXPECT_EQ(Controller()->Zones(), (std::vector<IAmbienceZone*>{forest}));

    forest->Exit(Category("Forest"));
    EXPECT_FALSE(forest->enabled());
    EXPECT_TRUE(Controller()->Zones().empty());
}

TEST_F(Ambience, AZoneAwaitingAnExplicitAwakeRegistersWhenItsCategoryIsEntered) {
    Load(R"({"id": 10, "name": "Forest", "components": [{"type": "Kelmora.AudioModule.Ambience.AmbienceZone",
        "fields": {"cue": "Audio/Cues/CUE_AMBIENCE_Wind.asset.json", "categoryId": "Audio/Categories/Forest.asset.json",
                   "requireExplicitAwake": true}}]})");
    auto* forest = Engine::GameObject::Find("Forest")->GetComponent<AmbienceZone>();
    // The flag keeps the zone disabled and unregistered after loading; entering its category does
    // both steps.
    EXPECT_FALSE(forest->enabled());
    EXPECT_TRUE(Controller()->Zones().empty());
    forest->Enter(Category("Forest"));
    EXPECT_TRUE(forest->enabled());
    EXPECT_EQ(Controller()->Zones().size(), 1u);
}

} // namespace

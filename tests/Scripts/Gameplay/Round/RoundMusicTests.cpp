/*
 * Plays the gameplay round for forty frames and then inspects the audio modules resolved from its
 * container. The container is asked for the interfaces, and a cast to the concrete player or
 * controller opens the theme stack, the current source and the zones. Both tests depend on those
 * frames, because the theme is read as already playing and nothing later in them advances the
 * round.
 */
#include "tests/Scripts/Gameplay/Round/GameplayRound.h"

#include "packages/obek/Runtime/Ambience/AmbienceController.h"
#include "packages/obek/Runtime/Music/AddressableMusicPlayer.h"
#include "packages/obek/Runtime/Music/IMusicPlayer.h"
#include "packages/obek/Runtime/Settings/IAudioSettings.h"

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using RoundMusic = GameplayTests::GameplayRound;

TEST_F(RoundMusic, ThePlayerInTheArenaHearsItsThemeAndTheAmbienceStaysSilent) {
    Frames(40);
    auto music = std::dynamic_pointer_cast<Kelmora::AudioModule::Music::AddressableMusicPlayer>(
        container->Resolve<std::shared_ptr<Kelmora::AudioModule::Music::IMusicPlayer>>());
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->ThemeStack().size(), 1u);
    EXPECT_EQ(music->ThemeStack().front()->cue->name(), "CUE_MUSIC_Arena");
    Engine::AudioSource* source = music->CurrentAudioSource();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "ArenaTheme");
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup()->Path(), "Master/Music");

    auto ambience = std::dynamic_pointer_cast<Kelmora::AudioModule::Ambience::AmbienceController>(
        container->Resolve<std::shared_ptr<Kelmora::AudioModule::Ambience::IAmbienceController>>());
    ASSERT_NE(ambience, nullptr);
    // The zone is present but has no source, so the silence comes from the disabled controller and
    // not from a scene without zones.
    EXPECT_EQ(ambience->Zones().size(), 1u);
    EXPECT_FALSE(ambience->IsEnabled());
    EXPECT_EQ(ambience->SourceOf(*ambience->Zones().front()), nullptr);
}

TEST_F(RoundMusic, TheMusicSwitchMutesTheTheme) {
    Frames(40);
    auto music = std::dynamic_pointer_cast<Kelmora::AudioModule::Music::AddressableMusicPlayer>(
        container->Resolve<std::shared_ptr<Kelmora::AudioModule::Music::IMusicPlayer>>());
    Engine::AudioSource* source = music->CurrentAudioSource();
    ASSERT_NE(source, nullptr);
    // Taken before the switch as the reference. The strict comparison below also fails when the
    // theme was silent from the start, since 0 < 0 is false.
    const float before = source->EffectiveGain();
    container->Resolve<std::shared_ptr<Kelmora::AudioModule::Settings::IAudioSettings>>()->Toggle(
        Kelmora::AudioModule::Settings::IAudioSettings::Track::Music, false);
    EXPECT_LT(source->EffectiveGain(), before * 0.001f);
}

} // namespace

/*
 * Tests the audio settings and the installer that binds them. The settings load a mixer
 * asynchronously during Initialize, and afterwards Toggle writes track volumes into it and the
 * group getters answer from it. The tests cover use before, during and after that load, including
 * cancellation and a missing asset. The last two check which objects the installer creates, shares
 * or leaves to the container.
 */
#include "ObekScene.h"

#include "packages/obek/Runtime/AudioModuleInstaller.h"
#include "packages/obek/Runtime/Settings/IAudioSettings.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/LogType.h"
#include "engine/tasks/TaskHandle.h"

using namespace ObekTests;
using Kelmora::AudioModule::AudioModuleSettings;
using Kelmora::AudioModule::Components::AudioCueSource;
using Track = Kelmora::AudioModule::Settings::IAudioSettings::Track;

namespace {

float Level(Engine::AudioMixer& mixer, const std::string& name) {
    // The start value equals no level expected in these tests, so a failed read also shows in the
    // caller's comparison.
    float value = 1234.0f;
    EXPECT_TRUE(mixer.GetFloat(name, value));
    return value;
}

} // namespace

TEST_F(ObekScene, MutingMusicWritesMinus80AndRestoringClearsBackToTheAssetsValue) {
    LoadScene();
    InitializeAudio();
    auto mixer = Settings()->AudioMixer();

    Settings()->Toggle(Track::Music, false);
    EXPECT_FLOAT_EQ(Level(*mixer, "MusicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Level(*mixer, "SfxVolume"), 0.0f);
    Settings()->Toggle(Track::Music, true);
    // Music returns to −5, the asset's own level, and not to 0. A restore that wrote a fixed 0
    // would pass for the other two tracks but fail here.
    EXPECT_FLOAT_EQ(Level(*mixer, "MusicVolume"), -5.0f);

    Settings()->Toggle(Track::SFX, false);
    Settings()->Toggle(Track::UI, false);
    EXPECT_FLOAT_EQ(Level(*mixer, "SfxVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Level(*mixer, "UiVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Level(*mixer, "MusicVolume"), -5.0f);
}

TEST_F(ObekScene, AnUnknownTrackChangesNothingAndLogsNothing) {
    LoadScene();
    InitializeAudio();
    auto mixer = Settings()->AudioMixer();
    // Drops what loading and initializing may have logged, so the last check sees the toggle
    // alone.
    log->lines.clear();

    // The cast makes a value that names none of the tracks; it must be ignored and not fall
    // through to one of them.
    Settings()->Toggle(static_cast<Track>(3), false);

    EXPECT_FLOAT_EQ(Level(*mixer, "MusicVolume"), -5.0f);
    EXPECT_FLOAT_EQ(Level(*mixer, "SfxVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Level(*mixer, "UiVolume"), 0.0f);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(ObekScene, BeforeInitializeTheSettingsSaySoAndGiveNoGroup) {
    LoadScene();
    EXPECT_FALSE(Settings()->IsInitialized());

    Settings()->Toggle(Track::Music, false);
    EXPECT_EQ(Settings()->MasterMixerGroup(), nullptr);
    EXPECT_EQ(Settings()->MusicMixerGroup(), nullptr);

    // One error for each of the three calls above: the toggle and the two group getters.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 3);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Настройки не проинициализированы"));
    // The level is read from the fixture's mixer to show that the early toggle wrote nothing to
    // it.
    EXPECT_FLOAT_EQ(Level(*Mixer(), "MusicVolume"), -5.0f);
}

TEST_F(ObekScene, InitializeFindsTheGroupsAndASecondInitializeLoadsNothing) {
    LoadScene();
    InitializeAudio();
    auto mixer = Settings()->AudioMixer();
    EXPECT_EQ(Settings()->MasterMixerGroup()->Path(), "Master");
    EXPECT_EQ(Settings()->MusicMixerGroup()->Path(), "Master/Music");

    // With the path now broken, another load would fail, so success shows that the second call
    // does not load.
    Settings()->AudioMixerRef().SetPath("Audio/Missing.asset.json");
    auto again = Engine::Start(Settings()->Initialize({}));
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "completes at once";
    EXPECT_EQ(Settings()->AudioMixer(), mixer);
}

TEST_F(ObekScene, ACancelledLoadLeavesTheSettingsUninitialised) {
    LoadScene();
    Engine::CancellationTokenSource cancel;
    auto handle = Engine::Start(Settings()->Initialize(cancel.Token()));
    EXPECT_FALSE(handle.IsCompleted()) << "the mixer loads in a later update";
    // The load is still waiting for a later update, so the cancellation arrives in the middle of
    // it.
    cancel.Cancel();
    Run(3, 0.02);

    // The task neither faults nor counts as cancelled, so a caller has to ask IsInitialized to
    // learn whether the mixer is there.
    EXPECT_TRUE(handle.IsCompletedSuccessfully()) << "a cancellation ends the wait quietly";
    EXPECT_FALSE(Settings()->IsInitialized());
    EXPECT_EQ(Settings()->AudioMixer(), nullptr);
}

TEST_F(ObekScene, AMissingMixerFailsInitialize) {
    LoadScene();
    Settings()->AudioMixerRef().SetPath("Audio/Missing.asset.json");
    auto handle = Engine::Start(Settings()->Initialize({}));
    Run(2, 0.02);
    // Unlike a cancellation, a missing asset reaches the caller as a faulted task.
    EXPECT_TRUE(handle.IsFaulted());
    EXPECT_FALSE(Settings()->IsInitialized());
}

TEST_F(ObekScene, TheInstallerMakesOneListenerAndANewAdapterPerInjection) {
    LoadScene();
    auto* listener = Container().Resolve<Engine::AudioListener*>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject().name(), "AudioListener");
    // The listener is parented to the scene context's object, so it shares that object's lifetime.
    EXPECT_EQ(listener->transform().parent(), &Engine::GameObject::Find("SceneContext")->transform());

    auto first = Container().Resolve<std::shared_ptr<AudioCueSource>>();
    auto second = Container().Resolve<std::shared_ptr<AudioCueSource>>();
    EXPECT_NE(first, second);
    // The adapters differ but use one scheduler.
    EXPECT_EQ(first->Scheduler(), second->Scheduler());
    // The cast gives both sides the same pointer type, and equality shows that the interface is
    // bound to the fixture's own settings object.
    EXPECT_EQ(Container().Resolve<std::shared_ptr<Kelmora::AudioModule::Settings::IAudioSettings>>(),
              std::static_pointer_cast<Kelmora::AudioModule::Settings::IAudioSettings>(Settings()));
}

TEST_F(ObekScene, AContainerThatBindsAListenerKeepsIt) {
    Engine::Scene scene = Engine::SceneManager::CreateScene("Bare");
    auto* ears = Engine::GameObject::Create("Ears", scene)->AddComponent<Engine::AudioListener>();
    auto* installer = Engine::GameObject::Create("Audio", scene)->AddComponent<Kelmora::AudioModule::AudioModuleInstaller>();
    installer->SetSettings(Settings());
    auto container = Engine::DI::DiContainer::Create();
    // The listener is bound before the installer runs, since the installer must find it there to
    // leave out its own.
    container->Bind<Engine::AudioListener>().FromInstance(ears).AsSingle();

    container->Install(*installer);

    EXPECT_EQ(container->Resolve<Engine::AudioListener*>(), ears);
    // No object of the installer's listener name exists, so none was created and then left unused.
    EXPECT_EQ(Engine::GameObject::Find("AudioListener"), nullptr);
}

#pragma once

// The audio module's scene with a loader of music cues the test answers by hand and a stage token, for
// the music player and zones. Transitions: "Linear" (shape t, 1 s), the settings' default. Cues are made
// with MakeMusicCue; clips of any length with MakeClip.

#include "ObekScene.h"

#include "packages/obek/Runtime/Cue/MusicCue.h"
#include "packages/obek/Runtime/Music/AddressableMusicPlayer.h"

#include "packages/asset-loader/IAssetLoader.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/tasks/CompletionSource.h"

#include <map>
#include <memory>
#include <string>

namespace ObekTests {

// Loads wait until the test completes them by key.
class ManualAssetLoader : public Kelmora::AssetLoader::IAssetLoader {
public:
    Engine::Task<std::shared_ptr<Engine::Object>> LoadErasedAsync(const Engine::Content::AssetType& type, std::string guid,
                                                                  Engine::CancellationToken token) override;

    void Complete(const std::string& key, std::shared_ptr<Engine::Object> asset);
    void Fail(const std::string& key, std::exception_ptr failure);

    std::map<std::string, Engine::CompletionSource<std::shared_ptr<Engine::Object>>> pending;
};

class MusicScene : public ObekScene {
protected:
    void SetUp() override;
    void TearDown() override;

    void LoadMusicScene(const std::string& extraObjects = "");
    std::shared_ptr<Kelmora::AudioModule::Music::AddressableMusicPlayer> Player();
    std::shared_ptr<Engine::AudioClip> MakeClip(const std::string& name, float length);
    // A cue over the named clips (made with MakeClip before) at package volume `volume`.
    std::shared_ptr<Kelmora::AudioModule::Cue::MusicCue> MakeMusicCue(const std::string& name,
                                                                      const std::vector<std::string>& clips,
                                                                      float volume = 1.0f);
    std::shared_ptr<Kelmora::AudioModule::Ambience::CrossfadeTransition> Linear();
    // Frames of 0.1 s until the player settles (no source being brought in) or `max` frames ran.
    void Settle(int max = 40);
    Engine::AudioSource* Current() { return Player()->CurrentAudioSource(); }
    int ActiveSources() const;

    Engine::CancellationTokenSource stage;
};

// What the test installer binds: the loader and the stage token the current test set.
struct MusicTestBindings {
    static std::shared_ptr<ManualAssetLoader>& Loader();
    static Engine::CancellationToken& StageToken();
};

} // namespace ObekTests

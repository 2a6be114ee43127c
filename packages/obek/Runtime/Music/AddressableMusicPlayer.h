#pragma once

#include "packages/obek/Runtime/Music/IMusicPlayer.h"
#include "packages/obek/Runtime/Music/IMusicZoneController.h"
#include "packages/obek/Runtime/Music/MusicSourcePool.h"
#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "packages/asset-loader/IAssetLoader.h"
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/di/Optional.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kelmora::AudioModule::Music {

// Plays the music: a stack of themes whose head sounds, on two pooled sources (the one sounding and the
// one being brought in), with curve-shaped fades, crossfades between different clips, gapless repeats of
// one clip, and the next clip of the head's cue started so that its transition ends as the current clip
// ends. Every transition starts at the post-late update of the next frame; ramps and waits count scaled
// game time in the update step. One cancellation holder serves every running transition and wait: a
// newer transition, pop or unload cancels them all, and each cancelled step leaves the sources as the
// next transition starts from (a partly faded-in source stays current).
//
// Also the music zone controller: zones are listed under their category's name.
//
// Lowering a playing source's volume toward a cue's (the same clip asked again) sets the lower volume
// and holds it. Without an asset loader in the container, LoadAndPlay and LoadAndPushBack fail with
// InvalidOperationException. Coroutines hold the player by shared_ptr; it must be owned by one.
class AddressableMusicPlayer : public IMusicPlayer,
                               public IMusicZoneController,
                               public Engine::IDisposable,
                               public std::enable_shared_from_this<AddressableMusicPlayer> {
public:
    using Interfaces = Engine::DI::Interfaces<IMusicPlayer, IMusicZoneController>;
    using Inject = Engine::DI::Inject<Engine::DI::Optional<std::shared_ptr<AssetLoader::IAssetLoader>>,
                                      std::shared_ptr<AudioModuleSettings>, std::shared_ptr<MusicSourcePool>>;

    struct ThemeData {
        bool isLoaded = false;
        std::shared_ptr<Cue::MusicCue> cue;
    };

    AddressableMusicPlayer(std::shared_ptr<AssetLoader::IAssetLoader> assetLoader,
                           std::shared_ptr<AudioModuleSettings> audioModuleSettings,
                           std::shared_ptr<MusicSourcePool> musicSourcePool);

    void Mute() override;
    void Resume() override;
    Engine::Task<void> LoadAndPushBack(Engine::Content::AssetReference musicCue, Transition transition,
                                       Engine::CancellationToken cancellationToken) override;
    Engine::Task<void> LoadAndPlay(Engine::Content::AssetReference musicCue, Transition transition,
                                   Engine::CancellationToken cancellationToken) override;
    void Play(std::shared_ptr<Cue::MusicCue> musicCue, Transition transition) override;
    void Pop(std::shared_ptr<Cue::MusicCue> cue, Transition transition,
             Engine::CancellationToken cancellationToken) override;
    void Unload() override;

    void Register(IMusicZone& zone) override;
    void Unregister(IMusicZone& zone) override;
    void EnableZone(const std::shared_ptr<Engine::TextAsset>& categoryId) override;
    void DisableZone(const std::shared_ptr<Engine::TextAsset>& categoryId) override;

    // Cancels every transition and wait; the sources stay as they are.
    void Dispose() override;

    // For tests and tools.
    const std::list<std::shared_ptr<ThemeData>>& ThemeStack() const { return themeStack; }
    Engine::AudioSource* CurrentAudioSource() const { return currentAudioSource.Get(); }
    Engine::AudioSource* TransitionAudioSource() const { return transitionAudioSource.Get(); }
    std::vector<IMusicZone*> ZonesOf(const std::string& categoryName) const;

private:
    using Self = std::shared_ptr<AddressableMusicPlayer>;
    using SourceRef = Engine::Ref<Engine::AudioSource>;

    // The theme pushed at the head (or the tail), loaded, and transitioned to if it is then the head.
    static Engine::Task<void> LoadTheme(Self self, std::shared_ptr<ThemeData> theme, std::string key,
                                        Transition transition, Engine::CancellationToken token);
    // Fades the music out, then waits for `theme` to load and transitions to it if it is still the head.
    static Engine::Task<void> AwaitHead(Self self, std::shared_ptr<ThemeData> theme, Transition transition,
                                        Engine::CancellationToken token);
    // To `cue`, or to silence for none.
    static Engine::Task<void> HandleTransition(Self self, std::shared_ptr<Cue::MusicCue> cue, Transition transition);
    static Engine::Task<bool> FadeIn(Self self, std::shared_ptr<Cue::MusicCue> cue, Transition transition,
                                     Engine::CancellationToken token);
    static Engine::Task<bool> Crossfade(Self self, std::shared_ptr<Cue::MusicCue> cue, Transition transition,
                                        Engine::CancellationToken token);
    static Engine::Task<void> Stop(Self self, Transition transition, Engine::CancellationToken token);
    static Engine::Task<void> ScheduleNextClip(Self self, Transition transition, Engine::CancellationToken token);
    // The volume ramp; true when it ran to its end.
    static Engine::Task<bool> DoTransition(Self self, SourceRef source, float target, Transition transition,
                                           Engine::CancellationToken token, bool reverse);
    static Engine::Task<void> AdjustVolume(Self self, SourceRef source, float target, Transition transition,
                                           Engine::CancellationToken token);

    void StartTransition(std::shared_ptr<Cue::MusicCue> cue, Transition transition);
    Transition OrDefault(Transition transition) const;
    // The holder cancelled and renewed; its new token.
    Engine::CancellationToken RenewToken();
    void Swap();
    void Release(SourceRef& source);
    float PackageVolume(const Engine::AudioSource& source) const;

    std::shared_ptr<AssetLoader::IAssetLoader> assetLoader;
    std::shared_ptr<AudioModuleSettings> audioModuleSettings;
    std::shared_ptr<MusicSourcePool> musicSourcePool;
    std::list<std::shared_ptr<ThemeData>> themeStack;
    std::map<std::string, std::vector<IMusicZone*>> registeredZones;
    Common::ReloadableCancellationTokenSource cancellationTokenSource;
    SourceRef currentAudioSource;
    SourceRef transitionAudioSource;
};

} // namespace Kelmora::AudioModule::Music

ENGINE_TYPE_NAME(Kelmora::AudioModule::Music::AddressableMusicPlayer,
                 "Kelmora.AudioModule.Music.AddressableMusicPlayer")

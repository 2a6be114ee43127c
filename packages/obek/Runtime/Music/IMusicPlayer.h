#pragma once

#include "packages/obek/Runtime/Ambience/CrossfadeTransition.h"
#include "packages/obek/Runtime/Cue/MusicCue.h"

#include "engine/content/AssetReference.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace Kelmora::AudioModule::Music {

// Background music as a stack of themes: the head plays; Play and LoadAndPlay push over it, Pop returns
// to the theme below. A null transition means the audio settings' default track transition. A cue
// reference loads by its asset id (the content key).
class IMusicPlayer {
public:
    using Transition = std::shared_ptr<Ambience::CrossfadeTransition>;

    virtual ~IMusicPlayer() = default;
    virtual void Mute() = 0;
    virtual void Resume() = 0;
    virtual Engine::Task<void> LoadAndPushBack(Engine::Content::AssetReference musicCue, Transition transition,
                                               Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<void> LoadAndPlay(Engine::Content::AssetReference musicCue, Transition transition,
                                           Engine::CancellationToken cancellationToken) = 0;
    virtual void Play(std::shared_ptr<Cue::MusicCue> musicCue, Transition transition) = 0;
    virtual void Pop(std::shared_ptr<Cue::MusicCue> cue, Transition transition,
                     Engine::CancellationToken cancellationToken) = 0;
    virtual void Unload() = 0;
};

} // namespace Kelmora::AudioModule::Music

ENGINE_TYPE_NAME(Kelmora::AudioModule::Music::IMusicPlayer, "Kelmora.AudioModule.Music.IMusicPlayer")

/*
 * Turns category enter and exit calls into pushes and pops on the music player. Each direction has
 * its own flag and goes through Matches first; both hand over the same cue pointer and a null
 * transition, which selects the default fade.
 */
#include "packages/obek/Runtime/Music/MusicCategoryCue.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Music {

void MusicCategoryCue::Describe(Engine::TypeDescription<MusicCategoryCue>& type) {
    type.Field("categoryId", &MusicCategoryCue::categoryId)
        .Field("cue", &MusicCategoryCue::cue)
        .Field("handleEnter", &MusicCategoryCue::handleEnter)
        .Field("handleExit", &MusicCategoryCue::handleExit);
}

void MusicCategoryCue::Construct(std::shared_ptr<IMusicPlayer> newMusicPlayer) {
    musicPlayer = std::move(newMusicPlayer);
}

bool MusicCategoryCue::Matches(const std::shared_ptr<Engine::TextAsset>& category) const {
    // Names are compared, not pointers, so two separate text assets with equal names match. The
    // musicPlayer test here is the only null check Enter and Exit have before they dereference it.
    return musicPlayer && category && categoryId && category->name() == categoryId->name();
}

void MusicCategoryCue::Enter(const std::shared_ptr<Engine::TextAsset>& category) {
    if (handleEnter && Matches(category))
        musicPlayer->Play(cue, nullptr);
}

void MusicCategoryCue::Exit(const std::shared_ptr<Engine::TextAsset>& category) {
    if (handleExit && Matches(category))
        musicPlayer->Pop(cue, nullptr, {});
}

} // namespace Kelmora::AudioModule::Music

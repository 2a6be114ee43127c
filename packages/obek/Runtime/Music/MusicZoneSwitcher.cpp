/*
 * Translates category enter and exit calls into enabling or disabling the zones of that category
 * through the zone controller. It holds no category of its own and passes on the one it receives.
 */
#include "packages/obek/Runtime/Music/MusicZoneSwitcher.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Music {

void MusicZoneSwitcher::Describe(Engine::TypeDescription<MusicZoneSwitcher>& type) {
    type.Field("handleEnter", &MusicZoneSwitcher::handleEnter)
        .Field("handleExit", &MusicZoneSwitcher::handleExit)
        .Field("inverseState", &MusicZoneSwitcher::inverseState);
}

void MusicZoneSwitcher::Construct(std::shared_ptr<IMusicZoneController> newMusicZoneController) {
    musicZoneController = std::move(newMusicZoneController);
}

void MusicZoneSwitcher::Enter(const std::shared_ptr<Engine::TextAsset>& categoryId) {
    // With inverseState set, entering calls Switch with false, which disables the zones, and
    // leaving calls it with true.
    if (handleEnter)
        Switch(categoryId, !inverseState);
}

void MusicZoneSwitcher::Exit(const std::shared_ptr<Engine::TextAsset>& categoryId) {
    if (handleExit)
        Switch(categoryId, inverseState);
}

void MusicZoneSwitcher::Switch(const std::shared_ptr<Engine::TextAsset>& categoryId, bool on) {
    // Without an injected controller, both directions do nothing.
    if (!musicZoneController)
        return;
    if (on)
        musicZoneController->EnableZone(categoryId);
    else
        musicZoneController->DisableZone(categoryId);
}

} // namespace Kelmora::AudioModule::Music

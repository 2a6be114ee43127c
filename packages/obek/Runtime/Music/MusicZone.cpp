/*
 * Links a trigger volume to the music player and to the zone controller. Trigger callbacks push
 * and pop the cue, while the controller reaches the zone through Enable and Disable. Construct has
 * to supply both services before Awake, because registration is tried only there.
 */
#include "packages/obek/Runtime/Music/MusicZone.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <string>

namespace Kelmora::AudioModule::Music {

void MusicZone::Describe(Engine::TypeDescription<MusicZone>& type) {
    type.Field("cue", &MusicZone::cue)
        .Field("categoryId", &MusicZone::categoryId)
        .Field("handleEnter", &MusicZone::handleEnter)
        .Field("handleExit", &MusicZone::handleExit)
        .Field("requireExplicitAwake", &MusicZone::requireExplicitAwake);
}

void MusicZone::Construct(std::shared_ptr<IMusicPlayer> newMusicPlayer,
                          std::shared_ptr<IMusicZoneController> newMusicZoneController,
                          Engine::CancellationToken newStageToken) {
    musicPlayer = std::move(newMusicPlayer);
    musicZoneController = std::move(newMusicZoneController);
    stageToken = std::move(newStageToken);
}

void MusicZone::Awake() {
    if (musicZoneController) {
        // Registration comes before the zone may switch itself off, so a zone that starts disabled
        // is already listed when its category is enabled.
        musicZoneController->Register(*this);
        registered = true;
    }
    SetEnabled(!requireExplicitAwake);
}

void MusicZone::OnDisable() {
    // Nothing records whether this zone pushed its cue, so Pop can be called for one that it never
    // played.
    if (handleExit)
        PopCue();
}

void MusicZone::OnDestroy() {
    // The flag limits Unregister to zones whose Awake did register.
    if (registered && musicZoneController)
        musicZoneController->Unregister(*this);
    registered = false;
}

void MusicZone::OnTriggerEnter(Engine::Collider& other) {
    if (handleEnter && musicPlayer && other.gameObject().CompareTag(std::string(collisionEntityTag)))
        musicPlayer->Play(cue, nullptr);
}

void MusicZone::OnTriggerExit(Engine::Collider& other) {
    if (handleExit && other.gameObject().CompareTag(std::string(collisionEntityTag)))
        PopCue();
}

void MusicZone::PopCue() {
    if (musicPlayer)
        musicPlayer->Pop(cue, nullptr, stageToken);
}

} // namespace Kelmora::AudioModule::Music

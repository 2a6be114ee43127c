/*
 * Gives audible registered zones a pooled audio source each and takes it back once they fall
 * silent. Tick asks the spatial audio for every zone's volume, then spawns, adjusts or releases
 * its source. `zones` lists what may play and `activeZones` pairs zones with their sources. Zones
 * are held by plain pointer and matched by address, so a zone must be unregistered before it is
 * destroyed.
 */
#include "packages/obek/Runtime/Ambience/AmbienceController.h"

#include <algorithm>

namespace Kelmora::AudioModule::Ambience {

AmbienceController::AmbienceController(std::shared_ptr<AmbienceSourcePool> ambienceSourcePool,
                                       std::shared_ptr<Spatial::SpatialAudio2D> spatialAudio)
    : ambienceSourcePool(std::move(ambienceSourcePool)), spatialAudio(std::move(spatialAudio)) {}

void AmbienceController::Enable() {
    isEnabled = true;
}

// Registrations stay, so after Enable the next Tick brings audible zones back.
void AmbienceController::Disable() {
    isEnabled = false;
    for (IAmbienceZone* zone : zones)
        Release(*zone);
}

// Sources stay spawned and keep getting volume updates while muted.
void AmbienceController::MuteZones() {
    if (isMuted)
        return;
    isMuted = true;
    for (const ActiveZone& active : activeZones)
        if (Engine::AudioSource* source = active.second.Get())
            source->SetMute(true);
}

void AmbienceController::ResumeZones() {
    if (!isMuted)
        return;
    isMuted = false;
    for (const ActiveZone& active : activeZones)
        if (Engine::AudioSource* source = active.second.Get())
            source->SetMute(false);
}

void AmbienceController::RegisterZone(IAmbienceZone& zone) {
    // A zone listed twice would be updated twice per tick.
    if (std::find(zones.begin(), zones.end(), &zone) == zones.end())
        zones.push_back(&zone);
}

void AmbienceController::UnregisterZone(IAmbienceZone& zone) {
    // Released as well as delisted, because Tick no longer visits the zone afterwards and so could
    // not return its source.
    Release(zone);
    zones.erase(std::remove(zones.begin(), zones.end(), &zone), zones.end());
}

void AmbienceController::ClearZones() {
    zones.clear();
}

void AmbienceController::Tick() {
    if (!isEnabled)
        return;
    // A zone's own callbacks do not run here, so the list cannot change during the pass.
    for (IAmbienceZone* zone : zones)
        Update(*zone);
}

void AmbienceController::Update(IAmbienceZone& zone) {
    std::shared_ptr<Cue::AmbienceCue> cue = zone.Cue();
    float volume = 0.0f;
    // A zone without a cue counts as inaudible; the short circuit also keeps the null cue from
    // being read.
    const bool audible = cue && spatialAudio->CalculateSpatialVolume(zone.Position(), zone.SpatialSettings(),
                                                                     cue->GetPlaybackSettings().volume, volume);
    if (!audible) {
        Release(zone);
        return;
    }
    auto active = FindActive(zone);
    if (active == activeZones.end()) {
        Engine::AudioSource* source = ambienceSourcePool->Spawn(cue);
        // Sources spawned during a mute must start muted, since MuteZones only reaches those
        // already active.
        source->SetMute(isMuted);
        activeZones.emplace_back(&zone, Engine::Ref<Engine::AudioSource>(source));
        // emplace_back may reallocate the vector, so the iterator is fetched anew.
        active = std::prev(activeZones.end());
    }
    if (Engine::AudioSource* source = active->second.Get())
        source->SetVolume(volume);
}

void AmbienceController::Release(const IAmbienceZone& zone) {
    auto active = FindActive(zone);
    if (active == activeZones.end())
        return;
    // Copied first, because erasing destroys the entry that holds the reference.
    Engine::Ref<Engine::AudioSource> source = active->second;
    activeZones.erase(active);
    if (Engine::AudioSource* pooled = source.Get())
        ambienceSourcePool->Despawn(pooled);
}

std::vector<AmbienceController::ActiveZone>::iterator AmbienceController::FindActive(const IAmbienceZone& zone) {
    return std::find_if(activeZones.begin(), activeZones.end(),
                        [&zone](const ActiveZone& active) { return active.first == &zone; });
}

Engine::AudioSource* AmbienceController::SourceOf(const IAmbienceZone& zone) const {
    for (const ActiveZone& active : activeZones)
        if (active.first == &zone)
            return active.second.Get();
    return nullptr;
}

} // namespace Kelmora::AudioModule::Ambience

/*
 * Ties a zone's component lifecycle to its registration: enabling registers it, disabling
 * unregisters it, and category events only switch the component on or off, except that an explicit
 * zone is registered by Enter itself.
 */
#include "packages/obek/Runtime/Ambience/AmbienceZone.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Transform.h"

namespace Kelmora::AudioModule::Ambience {

void AmbienceZone::Describe(Engine::TypeDescription<AmbienceZone>& type) {
    type.Field("cue", &AmbienceZone::cue)
        .Field("spatialSettings", &AmbienceZone::spatialSettings)
        .Field("categoryId", &AmbienceZone::categoryId)
        .Field("requireExplicitAwake", &AmbienceZone::requireExplicitAwake);
}

void AmbienceZone::Construct(std::shared_ptr<IAmbienceController> newAmbienceController) {
    ambienceController = std::move(newAmbienceController);
}

// Drops the height: a zone at (3, 10, 5) reports (3, 5).
Engine::Vector2 AmbienceZone::Position() const {
    const Engine::Vector3 position = transform().position();
    return Engine::Vector2(position.x, position.z);
}

void AmbienceZone::Awake() {
    SetEnabled(!requireExplicitAwake);
}

// An explicit zone is held back here, so merely enabling the component does not make it audible.
void AmbienceZone::OnEnable() {
    if (!requireExplicitAwake && ambienceController)
        ambienceController->RegisterZone(*this);
}

void AmbienceZone::OnDisable() {
    if (ambienceController)
        ambienceController->UnregisterZone(*this);
}

bool AmbienceZone::Answers(const std::shared_ptr<Engine::TextAsset>& category) const {
    return !categoryId || categoryId == category;
}

void AmbienceZone::Enter(const std::shared_ptr<Engine::TextAsset>& category) {
    if (!Answers(category))
        return;
    // For an ordinary zone this is enough, since OnEnable registers it; an explicit one needs the
    // call below.
    SetEnabled(true);
    if (requireExplicitAwake && ambienceController)
        ambienceController->RegisterZone(*this);
}

// Unregistering is left to OnDisable, for both kinds of zone.
void AmbienceZone::Exit(const std::shared_ptr<Engine::TextAsset>& category) {
    if (Answers(category))
        SetEnabled(false);
}

} // namespace Kelmora::AudioModule::Ambience

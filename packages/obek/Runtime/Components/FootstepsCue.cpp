/*
 * Keeps track of the surface under a probe and plays that surface's cue on each footstep.
 * FixedUpdate refreshes the surface index when the probe moves, and Play_Footsteps merely reads
 * it, so a step costs no raycast. Index 0 is the default and the fallback for a failed probe.
 */
#include "packages/obek/Runtime/Components/FootstepsCue.h"

#include "packages/obek/Runtime/Components/FootstepsSurface.h"

#include "engine/assets/TypeDescription.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Kelmora::AudioModule::Components {

namespace {

// The probe has not moved by 0.00001 units.
constexpr float StillSquaredDistance = 9.9999994e-11f;

} // namespace

void FootstepsCue::SurfaceModifier::Describe(Engine::TypeDescription<SurfaceModifier>& type) {
    type.Field("surfaceId", &SurfaceModifier::surfaceId).Field("cue", &SurfaceModifier::cue);
}

void FootstepsCue::Describe(Engine::TypeDescription<FootstepsCue>& type) {
    type.Base<BaseAudioCueContainer>()
        .Field("surfaces", &FootstepsCue::surfaces)
        .Field("surfaceProbe", &FootstepsCue::surfaceProbe)
        .Field("surfaceLayer", &FootstepsCue::surfaceLayer);
}

void FootstepsCue::Awake() {
    // The override replaces the base's Awake, so it must be called here for the sound's source
    // transform to get its default.
    BaseAudioCueContainer::Awake();
    currentSurface = 0;
    if (!surfaceProbe)
        surfaceProbe = &transform();
    // Starting from the current position means no probe happens until the first movement; until
    // then the default surface applies.
    lastPosition = surfaceProbe->position();
}

// The range check covers a list that SetSurfaces has shortened since the last probe: index 2 with
// one entry left gives the first entry, and an empty list gives null.
const FootstepsCue::SurfaceModifier* FootstepsCue::CurrentSurface() const {
    if (currentSurface < 0 || currentSurface >= static_cast<int>(surfaces.size()))
        return DefaultSurface();
    return &surfaces[static_cast<std::size_t>(currentSurface)];
}

void FootstepsCue::FixedUpdate() {
    const Engine::Transform* probe = surfaceProbe.Get();
    if (probe == nullptr)
        return;
    const Engine::Vector3 position = probe->position();
    // Compares squared lengths to avoid a root. The last position is not updated on this return,
    // so slow drift adds up: steps of 0.000004 give about 1.6e-11, 6.4e-11 and then 1.44e-10, and
    // the third one probes.
    if ((position - lastPosition).SqrMagnitude() < StillSquaredDistance)
        return;
    ProbeSurface(position);
    lastPosition = position;
}

void FootstepsCue::ProbeSurface(const Engine::Vector3& position) {
    ++probes;
    // Reset first, so that a miss, a collider without a marker or an unlisted surface falls back
    // to the default instead of keeping the previous surface.
    currentSurface = 0;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(position, Engine::Vector3(0.0f, -1.0f, 0.0f), hit, 1.0f, surfaceLayer.Value(),
                                  Engine::QueryTriggerInteraction::Collide))
        return;
    const Engine::Collider* collider = hit.collider();
    const auto* marker = collider != nullptr ? collider->gameObject().GetComponent<FootstepsSurface>() : nullptr;
    if (marker == nullptr || !marker->SurfaceType())
        return;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        // Matches by asset name, not by pointer, so two assets with the same name count as one
        // surface. Entries without an id are passed over, and of duplicates the lowest index wins.
        if (surfaces[i].surfaceId && surfaces[i].surfaceId->name() == marker->SurfaceType()->name()) {
            currentSurface = static_cast<int>(i);
            return;
        }
    }
}

void FootstepsCue::Play_Footsteps() {
    if (const SurfaceModifier* surface = CurrentSurface())
        Handle(surface->cue);
    // Raised even when there is no surface or no cue, so subscribers hear of silent steps too.
    OnFootstep.Invoke();
}

} // namespace Kelmora::AudioModule::Components

#pragma once

#include "packages/obek/Runtime/Components/BaseAudioCueContainer.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <vector>

namespace Kelmora::AudioModule::Components {

// Footsteps by surface. Fields "surfaces" (entries {"surfaceId", "cue"}; the first is the default),
// "surfaceProbe" (the component's own transform when empty) and "surfaceLayer". Each physics step in
// which the probe has moved, a ray 1 unit straight down (triggers included) picks the surface: the
// first entry named as the hit collider's FootstepsSurface, else the first entry. Play_Footsteps plays
// the current surface's cue, then raises OnFootstep. A footsteps cue without surfaces plays nothing.
class FootstepsCue : public BaseAudioCueContainer {
public:
    struct SurfaceModifier {
        std::shared_ptr<Engine::TextAsset> surfaceId;
        std::shared_ptr<Cue::SfxCue> cue;

        static void Describe(Engine::TypeDescription<SurfaceModifier>& type);
    };

    static void Describe(Engine::TypeDescription<FootstepsCue>& type);

    void Play_Footsteps();

    // Raised after each Play_Footsteps.
    Engine::Event<> OnFootstep;

    const SurfaceModifier* DefaultSurface() const { return surfaces.empty() ? nullptr : &surfaces.front(); }
    const SurfaceModifier* CurrentSurface() const;
    void SetSurfaces(std::vector<SurfaceModifier> value) { surfaces = std::move(value); }
    void SetSurfaceLayer(Engine::LayerMask mask) { surfaceLayer = mask; }
    // How many times the surface was probed (a probe that stood still is not).
    int ProbeCount() const { return probes; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void ProbeSurface(const Engine::Vector3& position);

    std::vector<SurfaceModifier> surfaces;
    Engine::Ref<Engine::Transform> surfaceProbe;
    Engine::LayerMask surfaceLayer;
    int currentSurface = 0;
    Engine::Vector3 lastPosition;
    int probes = 0;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::FootstepsCue, "Kelmora.AudioModule.Components.FootstepsCue")
ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::FootstepsCue::SurfaceModifier,
                 "Kelmora.AudioModule.Components.FootstepsCue.SurfaceModifier")

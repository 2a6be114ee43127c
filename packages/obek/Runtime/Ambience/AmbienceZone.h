#pragma once

#include "packages/obek/Runtime/Ambience/IAmbienceController.h"
#include "packages/obek/Runtime/Ambience/IAmbienceZone.h"
#include "packages/obek/Runtime/Components/ICategoryCueListener.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Kelmora::AudioModule::Ambience {

// A place with ambience (menu "Kelmora/OBEK/AmbienceZone"), registered with the ambience controller while
// enabled, unless `requireExplicitAwake` is set: then it switches itself off when created and registers
// only when its category is entered. A category is matched as the asset itself; a zone without a category
// answers every category. Fields "cue", "spatialSettings", "categoryId", "requireExplicitAwake".
class AmbienceZone : public Engine::MonoBehaviour,
                     public IAmbienceZone,
                     public Components::ICategoryCueListener,
                     public Engine::DI::Injectable<AmbienceZone> {
public:
    static void Describe(Engine::TypeDescription<AmbienceZone>& type);

    void Construct(std::shared_ptr<IAmbienceController> ambienceController);

    std::shared_ptr<Kelmora::AudioModule::Cue::AmbienceCue> Cue() const override { return cue; }
    Engine::Vector2 Position() const override;
    const Spatial::SpatialSettings& SpatialSettings() const override { return spatialSettings; }
    Spatial::SpatialSettings& MutableSpatialSettings() { return spatialSettings; }
    void SetCue(std::shared_ptr<Kelmora::AudioModule::Cue::AmbienceCue> value) { cue = std::move(value); }

    void Enter(const std::shared_ptr<Engine::TextAsset>& categoryId) override;
    void Exit(const std::shared_ptr<Engine::TextAsset>& categoryId) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Answers(const std::shared_ptr<Engine::TextAsset>& category) const;

    std::shared_ptr<IAmbienceController> ambienceController;
    std::shared_ptr<Kelmora::AudioModule::Cue::AmbienceCue> cue;
    Spatial::SpatialSettings spatialSettings;
    std::shared_ptr<Engine::TextAsset> categoryId;
    bool requireExplicitAwake = false;
};

} // namespace Kelmora::AudioModule::Ambience

ENGINE_TYPE_NAME(Kelmora::AudioModule::Ambience::AmbienceZone, "Kelmora.AudioModule.Ambience.AmbienceZone")

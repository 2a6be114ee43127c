#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fwd.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Components {

// On state enter, has the SfxCategoryCue of the animator's object play its category (field
// "cueCategory"), unless the animator's bool "ForceChange" is true. Without an SfxCategoryCue it logs
// "Не найден SfxCategoryCue на <object>" when "explicitRequireListener" is set.
class AnimatorCategoryCue : public Engine::StateMachineBehaviour {
public:
    static const int ForceChange;

    static void Describe(Engine::TypeDescription<AnimatorCategoryCue>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    std::shared_ptr<Engine::StateMachineBehaviour> Instantiate() const override;

private:
    static bool IsForcedChange(const Engine::Animator& animator);

    std::shared_ptr<Engine::TextAsset> cueCategory;
    bool explicitRequireListener = false;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::AnimatorCategoryCue,
                 "Kelmora.AudioModule.Components.AnimatorCategoryCue")

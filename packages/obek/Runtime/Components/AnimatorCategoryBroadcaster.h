#pragma once

#include "packages/obek/Runtime/Components/ICategoryCueListener.h"

#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fwd.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <vector>

namespace Kelmora::AudioModule::Components {

// Tells the category listeners of the animator's object (its own first ICategoryCueListener, then the
// first of each direct child, found once) when its state is entered or left (field "categoryId"). An exit
// is sent a frame late, so an exit and a re-enter in one frame send nothing and two exits send one.
// With "errorIfMissingZones", finding no listener logs "Не найден ICategoryCueListener на <object> или
// дочерних объектах".
class AnimatorCategoryBroadcaster : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeDescription<AnimatorCategoryBroadcaster>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    std::shared_ptr<Engine::StateMachineBehaviour> Instantiate() const override;

    // The pending exit's holder; shared with the exit's wait, which clears it once the exit is sent.
    struct Pending {
        Common::ReloadableCancellationTokenSource holder = Common::ReloadableCancellationTokenSource::CreateCancelled();
    };

private:
    void FindListeners(Engine::Animator& animator);

    std::vector<Engine::Ref<Engine::Component>> categoryZones;
    bool zonesFound = false;
    bool errorIfMissingZones = false;
    std::shared_ptr<Engine::TextAsset> categoryId;
    std::shared_ptr<Pending> cancellationTokenSource;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::AnimatorCategoryBroadcaster,
                 "Kelmora.AudioModule.Components.AnimatorCategoryBroadcaster")

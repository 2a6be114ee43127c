#pragma once

#include "engine/animation/PositionConstraint.h"
#include "engine/assets/Fwd.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace Kelmora::AudioModule::Components {

// Makes the audio listener follow this object: while enabled, its transform is a source (weight 1) of
// the position constraint on the listener's object (added when missing), so enabled anchors are
// blended by weight. Disabling or destroying removes the source whose transform is this anchor's (its
// index moves when an earlier anchor's source goes); the constraint stays on. In a container without an
// audio listener the anchor does nothing.
class AudioListenerAnchor : public Engine::MonoBehaviour, public Engine::DI::Injectable<AudioListenerAnchor> {
public:
    static void Describe(Engine::TypeDescription<AudioListenerAnchor>& type);

    using Inject = Engine::DI::Inject<Engine::DI::Optional<Engine::AudioListener*>>;
    void Construct(Engine::AudioListener* listener);

    // The index of this anchor's source as it was added; −1 while not added.
    int ConstraintIndex() const { return constraintIndex; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();

    Engine::Ref<Engine::AudioListener> audioListener;
    Engine::Ref<Engine::PositionConstraint> listenerPositionConstraint;
    Engine::ConstraintSource constraintSource;
    int constraintIndex = -1;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::AudioListenerAnchor,
                 "Kelmora.AudioModule.Components.AudioListenerAnchor")

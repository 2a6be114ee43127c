/*
 * Registers this object's transform as a source on the listener's position constraint and takes it
 * off again. Construct must come before Awake, which finds or adds the constraint and prepares the
 * source; OnEnable adds it, and OnDisable and OnDestroy share Release. Without a listener the
 * constraint reference stays empty, which turns the later steps into no-ops.
 */
#include "packages/obek/Runtime/Components/AudioListenerAnchor.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"

namespace Kelmora::AudioModule::Components {

void AudioListenerAnchor::Describe(Engine::TypeDescription<AudioListenerAnchor>&) {}

void AudioListenerAnchor::Construct(Engine::AudioListener* listener) {
    audioListener = listener;
}

void AudioListenerAnchor::Awake() {
    Engine::AudioListener* listener = audioListener.Get();
    if (listener == nullptr)
        return;
    Engine::PositionConstraint* constraint = listener->gameObject().GetComponent<Engine::PositionConstraint>();
    if (constraint == nullptr)
        constraint = listener->gameObject().AddComponent<Engine::PositionConstraint>();
    listenerPositionConstraint = constraint;
    constraintSource.sourceTransform = &transform();
    constraintSource.weight = 1.0f;
}

void AudioListenerAnchor::OnEnable() {
    Engine::PositionConstraint* constraint = listenerPositionConstraint.Get();
    // An index of zero or more means the source is already in the list; adding it again would give
    // this anchor double weight.
    if (constraint == nullptr || constraintIndex >= 0)
        return;
    constraintIndex = constraint->AddSource(constraintSource);
    constraint->SetConstraintActive(true);
}

void AudioListenerAnchor::OnDisable() {
    Release();
}

void AudioListenerAnchor::OnDestroy() {
    // After OnDisable this second pass finds no matching source and changes nothing.
    Release();
}

void AudioListenerAnchor::Release() {
    constraintIndex = -1;
    Engine::PositionConstraint* constraint = listenerPositionConstraint.Get();
    if (constraint == nullptr)
        return;
    // Searches instead of using the stored index, because removals shift the list: with anchors at
    // 0 and 1, removing the first moves the second to 0 while it still remembers 1.
    for (int i = 0; i < constraint->sourceCount(); ++i) {
        // By handle: the anchor's transform may already read as gone while it is being destroyed.
        if (constraint->GetSource(i).sourceTransform.Handle() == constraintSource.sourceTransform.Handle()) {
            constraint->RemoveSource(i);
            return;
        }
    }
}

} // namespace Kelmora::AudioModule::Components

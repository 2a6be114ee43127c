/*
 * Delivers script hooks and records what has been delivered, so the frame loop and EnabledChanged
 * can tell what is still due. Each Run method updates its flag before calling the script, so
 * re-entrant calls see the new state and a throwing hook is not repeated.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"

namespace Engine {

MonoBehaviour::MonoBehaviour() = default;

// Defined here because the unique_ptr member needs the complete CancellationTokenSource to delete
// it.
MonoBehaviour::~MonoBehaviour() = default;

void MonoBehaviour::FixedUpdate() {
    // Reached only when no override exists; RunHook reads this bit after the call and drops the
    // behaviour from that hook's list.
    absentHooks_ |= FixedUpdateHook;
}

void MonoBehaviour::Update() {
    absentHooks_ |= UpdateHook;
}

void MonoBehaviour::LateUpdate() {
    absentHooks_ |= LateUpdateHook;
}

CancellationToken MonoBehaviour::GetCancellationTokenOnDestroy() {
    // The source is made on first request, and later calls share it.
    if (!destroySource_) {
        destroySource_ = std::make_unique<CancellationTokenSource>();
        // Asked for after destruction: hand out a token that has already ended.
        if (destroyDelivered_)
            destroySource_->Cancel();
    }
    return destroySource_->Token();
}

void MonoBehaviour::RunAwake() {
    awakeCalled_ = true;
    ObjectLifecycle::NoteStartable();
    ObjectLifecycle::Guarded([this] { Awake(); }, this);
}

void MonoBehaviour::RunOnEnable() {
    // If OnEnable disables its own component, EnabledChanged already sees the enable as delivered
    // and can run the matching OnDisable.
    enableDelivered_ = true;
    ObjectLifecycle::Guarded([this] { OnEnable(); }, this);
}

void MonoBehaviour::RunOnDisable() {
    enableDelivered_ = false;
    ObjectLifecycle::Guarded([this] { OnDisable(); }, this);
}

void MonoBehaviour::RunStart() {
    startCalled_ = true;
    ObjectLifecycle::Guarded([this] { Start(); }, this);
}

void MonoBehaviour::RunOnDestroy() {
    destroyDelivered_ = true;
    if (awakeCalled_)
        ObjectLifecycle::Guarded([this] { OnDestroy(); }, this);
    if (destroySource_)
        destroySource_->Cancel();
}

void MonoBehaviour::EnabledChanged() {
    if (!awakeCalled_ || !IsAlive() || !gameObject().activeInHierarchy())
        return;
    if (enabled() && !enableDelivered_)
        RunOnEnable();
    else if (!enabled() && enableDelivered_)
        RunOnDisable();
}

} // namespace Engine

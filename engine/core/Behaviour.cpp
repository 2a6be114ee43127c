/*
 * Caches whether a component is switched on, attached and active in the hierarchy, and notifies
 * ObjectLifecycle only when that combined flag turns true.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Refreshed first, so an EnabledChanged override already reads the new isActiveAndEnabled.
    RefreshActiveAndEnabled();
    EnabledChanged();
}

void Behaviour::Attached() {
    attached_ = true;
    RefreshActiveAndEnabled();
}

void Behaviour::RefreshActiveAndEnabled() {
    const bool now = enabled_ && attached_ && gameObject().activeInHierarchy();
    if (now == activeAndEnabled_)
        return;
    activeAndEnabled_ = now;
    if (now)
        ObjectLifecycle::NoteStartable();
}

} // namespace Engine

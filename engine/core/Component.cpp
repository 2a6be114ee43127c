/*
 * Passes tag queries to the owning game object and turns destruction requests into a queued or an
 * immediate removal, refusing both for a Transform.
 */
#include "engine/core/Component.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"

namespace Engine {

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::OnDestroyRequested() {
    // The cast also matches classes derived from Transform; throwing before the queue is touched
    // leaves nothing pending.
    if (dynamic_cast<Transform*>(this) != nullptr)
        throw InvalidOperationException("A Transform cannot be destroyed; destroy its game object instead.");
    ObjectLifecycle::QueueDestroy(this);
}

void Component::DestroyNow() {
    if (dynamic_cast<Transform*>(this) != nullptr)
        throw InvalidOperationException("A Transform cannot be destroyed; destroy its game object instead.");
    gameObject_->DestroyComponentNow(this);
}

} // namespace Engine

/*
 * Ties an object's lifetime to its registry slot and lets deferred destruction be requested only
 * once.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectRegistry.h"

namespace Engine {

Object::Object(std::string name) : name_(std::move(name)), handle_(ObjectRegistry::Register(this)) {}

Object::~Object() {
    ObjectRegistry::Unregister(handle_);
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->destroyRequested_)
        return;
    object->destroyRequested_ = true;
    object->OnDestroyRequested();
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr)
        return;
    // No early return for an already marked object, because queued ones are finished through here.
    object->destroyRequested_ = true;
    object->DestroyNow();
}

} // namespace Engine

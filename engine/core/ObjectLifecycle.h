#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class MonoBehaviour;
class Object;

// The frame loop's book-keeping for script hooks, deferred activation and deferred destruction.
// Internal to the core; scripts use GameObject, MonoBehaviour and Object::Destroy.
class ObjectLifecycle {
public:
    static void RegisterBehaviour(MonoBehaviour* behaviour);
    // Something happened that may let a behaviour waiting for its Start have it: a behaviour was
    // registered or awoken, or one turned active and enabled. Until then the pending-starts pass has
    // nothing to do.
    static void NoteStartable() { startsMayRun_ = true; }

    static bool IsBatching();
    static void BeginBatch();
    static void EndBatch();
    static void DeferActivation(GameObject* object);

    static void MarkDestroyRequested(Object& object);
    static void Unregister(Object& object);
    static void QueueDestroy(Object* object);
    static void ProcessDestroyQueue();
    static void Bury(std::unique_ptr<Object> object);
    static void FreeGraveyard(bool everything);

    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationFocus(bool focused);

    // Calls a script hook, logging instead of propagating what it throws.
    template <class F>
    static void Guarded(F&& hook, const Object* context = nullptr);

    static void Reset();

private:
    static inline bool startsMayRun_ = true;
    static bool Runnable(const MonoBehaviour* behaviour);
    template <class F>
    static void ForEachBehaviour(F&& visit);
    // hook: 0 FixedUpdate, 1 Update, 2 LateUpdate.
    template <class F>
    static void RunHook(std::size_t hook, F&& call);
};

} // namespace Engine

#include "engine/core/Debug.h"

template <class F>
void Engine::ObjectLifecycle::Guarded(F&& hook, const Object* context) {
    try {
        hook();
    } catch (...) {
        Debug::LogException(std::current_exception(), context);
    }
}

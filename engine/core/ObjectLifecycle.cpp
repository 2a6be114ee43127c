#include "engine/core/ObjectLifecycle.h"

#include "engine/core/AwakeningScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// A behaviour with the handle it had when registered: checked through the registry, no dynamic_cast.
struct Entry {
    MonoBehaviour* behaviour = nullptr;
    ObjectHandle handle;
    // Hooks the behaviour's class leaves empty, copied here so that their passes skip it unread.
    std::uint8_t absent = 0;

    MonoBehaviour* Get() const {
        return ObjectRegistry::Resolve(handle) == static_cast<Object*>(behaviour) ? behaviour : nullptr;
    }
};

struct LifecycleState {
    std::vector<Entry> behaviours; // creation order
    // Registered behaviours whose Start has not run yet, in creation order: the pending-starts pass
    // walks only these.
    std::vector<Entry> unstarted;
    int batchDepth = 0;
    std::vector<Ref<GameObject>> pendingActivation;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<std::pair<int, std::unique_ptr<Object>>> graveyard;
};

LifecycleState& State() {
    static LifecycleState state;
    return state;
}

} // namespace

AwakeningScope::AwakeningScope() {
    ObjectLifecycle::BeginBatch();
}

AwakeningScope::~AwakeningScope() {
    Release();
}

void AwakeningScope::Release() {
    if (!released_) {
        released_ = true;
        ObjectLifecycle::EndBatch();
    }
}

void ObjectLifecycle::RegisterBehaviour(MonoBehaviour* behaviour) {
    const Entry entry{behaviour, static_cast<Object*>(behaviour)->Handle()};
    State().behaviours.push_back(entry);
    State().unstarted.push_back(entry);
}

bool ObjectLifecycle::IsBatching() {
    return State().batchDepth > 0;
}

void ObjectLifecycle::BeginBatch() {
    ++State().batchDepth;
}

void ObjectLifecycle::EndBatch() {
    auto& state = State();
    if (--state.batchDepth > 0)
        return;
    // Activation may create objects (and start new batches): take the list as it is now, repeatedly.
    while (!state.pendingActivation.empty()) {
        auto pending = std::move(state.pendingActivation);
        state.pendingActivation.clear();
        for (const Ref<GameObject>& object : pending)
            if (object && object->IsAlive() && object->activeInHierarchy())
                object->DeliverActivation();
    }
}

void ObjectLifecycle::DeferActivation(GameObject* object) {
    State().pendingActivation.emplace_back(object);
}

void ObjectLifecycle::MarkDestroyRequested(Object& object) {
    object.MarkDestroyRequested();
}

void ObjectLifecycle::Unregister(Object& object) {
    ObjectRegistry::Unregister(object.Handle());
}

void ObjectLifecycle::QueueDestroy(Object* object) {
    State().destroyQueue.emplace_back(object);
}

void ObjectLifecycle::ProcessDestroyQueue() {
    auto& queue = State().destroyQueue;
    // OnDestroy hooks may destroy more objects: those go in this same pass.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* object = queue[i].Get();
        if (object != nullptr)
            Object::DestroyImmediate(object);
    }
    queue.clear();
}

void ObjectLifecycle::Bury(std::unique_ptr<Object> object) {
    State().graveyard.emplace_back(Time::frameCount(), std::move(object));
}

void ObjectLifecycle::FreeGraveyard(bool everything) {
    auto& graveyard = State().graveyard;
    const int frame = Time::frameCount();
    // Freeing a game object frees its components, whose destructors may not bury anything new; still,
    // move the entries out before destroying them.
    std::vector<std::unique_ptr<Object>> freed;
    auto keep = std::stable_partition(graveyard.begin(), graveyard.end(),
                                      [&](const auto& entry) { return !everything && entry.first >= frame; });
    for (auto it = keep; it != graveyard.end(); ++it)
        freed.push_back(std::move(it->second));
    graveyard.erase(keep, graveyard.end());
    freed.clear();
}

bool ObjectLifecycle::Runnable(const MonoBehaviour* behaviour) {
    return behaviour != nullptr && behaviour->IsAlive() && behaviour->isActiveAndEnabled();
}

template <class F>
void ObjectLifecycle::ForEachBehaviour(F&& visit, std::uint8_t hook) {
    auto& behaviours = State().behaviours;
    // Behaviours added during the pass are not visited (they start next time); dead ones are compacted
    // at the end of the pass. For a step hook, a behaviour whose class leaves it empty is passed over
    // once that was learnt (its empty hook ran once): calling it again would do nothing.
    const std::size_t count = behaviours.size();
    bool sawDead = false;
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* behaviour = behaviours[i].Get();
        if (behaviour == nullptr) {
            sawDead = true;
            continue;
        }
        if ((behaviours[i].absent & hook) != 0)
            continue;
        visit(behaviour);
        behaviours[i].absent |= behaviour->absentHooks() & hook;
    }
    if (sawDead)
        behaviours.erase(std::remove_if(behaviours.begin(), behaviours.end(),
                                        [](const Entry& entry) { return entry.Get() == nullptr; }),
                         behaviours.end());
}

void ObjectLifecycle::RunPendingStarts() {
    auto& unstarted = State().unstarted;
    // The same visits, in the same order, as a pass over every behaviour: started ones never start
    // again, so only those still waiting are walked. Behaviours registered during the pass wait for
    // the next one; started and dead ones leave the list.
    const std::size_t count = unstarted.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = unstarted[i];
        MonoBehaviour* b = entry.Get();
        if (b == nullptr || b->startCalled())
            continue;
        if (b->awakeCalled() && Runnable(b)) {
            b->RunStart();
            continue;
        }
        unstarted[kept++] = entry;
    }
    unstarted.erase(unstarted.begin() + static_cast<std::ptrdiff_t>(kept),
                    unstarted.begin() + static_cast<std::ptrdiff_t>(count));
}

template <class F>
void ObjectLifecycle::RunHook(std::uint8_t hook, F&& call) {
    ForEachBehaviour(
        [&call](MonoBehaviour* b) {
            if (b->startCalled() && Runnable(b))
                Guarded([&] { call(b); }, b);
        },
        hook);
}

void ObjectLifecycle::RunFixedUpdate() {
    RunHook(MonoBehaviour::FixedUpdateHook, [](MonoBehaviour* b) { b->FixedUpdate(); });
}

void ObjectLifecycle::RunUpdate() {
    RunHook(MonoBehaviour::UpdateHook, [](MonoBehaviour* b) { b->Update(); });
}

void ObjectLifecycle::RunLateUpdate() {
    RunHook(MonoBehaviour::LateUpdateHook, [](MonoBehaviour* b) { b->LateUpdate(); });
}

void ObjectLifecycle::BroadcastApplicationPause(bool paused) {
    ForEachBehaviour([paused](MonoBehaviour* b) {
        if (b->awakeCalled() && Runnable(b))
            Guarded([b, paused] { b->OnApplicationPause(paused); }, b);
    });
}

void ObjectLifecycle::BroadcastApplicationFocus(bool focused) {
    ForEachBehaviour([focused](MonoBehaviour* b) {
        if (b->awakeCalled() && Runnable(b))
            Guarded([b, focused] { b->OnApplicationFocus(focused); }, b);
    });
}

void ObjectLifecycle::Reset() {
    auto& state = State();
    state.behaviours.clear();
    state.unstarted.clear();
    state.batchDepth = 0;
    state.pendingActivation.clear();
    state.destroyQueue.clear();
    FreeGraveyard(true);
}

} // namespace Engine

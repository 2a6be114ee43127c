#include "engine/core/ObjectLifecycle.h"

#include "engine/core/AwakeningScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectPointer.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Engine {

namespace {

// A behaviour with the handle it had when registered: checked through the registry, no dynamic_cast.
using Entry = ObjectPointer<MonoBehaviour>;

// The step hooks, in the order of their lists in LifecycleState::hooked.
constexpr std::uint8_t StepHooks[] = {MonoBehaviour::FixedUpdateHook, MonoBehaviour::UpdateHook,
                                      MonoBehaviour::LateUpdateHook};
// The list of every behaviour is tidied of dead entries once it holds this many more than were alive at
// the last tidy (and twice as many), so it stays in proportion to the live behaviours.
constexpr std::size_t TidySlack = 256;
// How many entries ahead a pass asks for the behaviours it will look at.
constexpr std::size_t PrefetchDistance = 8;

struct LifecycleState {
    std::vector<Entry> behaviours; // creation order
    std::size_t liveAtTidy = 0;
    bool walkingBehaviours = false;
    // Per step hook (see StepHooks), the behaviours that may have it, in creation order: a behaviour
    // leaves a hook's list once it was learnt to leave that hook empty (its empty hook ran once), and
    // dead ones leave at the next pass, so each pass walks only the scripts it may call.
    std::vector<Entry> hooked[std::size(StepHooks)];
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
    auto& state = State();
    const Entry entry(behaviour);
    // Not while a pass walks the list by index: it compacts the list itself when it ends.
    if (!state.walkingBehaviours && state.behaviours.size() >= 2 * state.liveAtTidy + TidySlack) {
        std::erase_if(state.behaviours, [](const Entry& e) { return e.Get() == nullptr; });
        state.liveAtTidy = state.behaviours.size();
    }
    state.behaviours.push_back(entry);
    for (std::size_t hook = 0; hook < std::size(StepHooks); ++hook)
        if ((behaviour->absentHooks() & StepHooks[hook]) == 0)
            state.hooked[hook].push_back(entry);
    state.unstarted.push_back(entry);
    NoteStartable();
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
void ObjectLifecycle::ForEachBehaviour(F&& visit) {
    auto& behaviours = State().behaviours;
    // Behaviours added during the pass are not visited (they start next time); dead ones are compacted
    // at the end of the pass.
    const std::size_t count = behaviours.size();
    bool sawDead = false;
    struct Walking {
        bool& flag;
        bool was;
        explicit Walking(bool& f) : flag(f), was(f) { flag = true; }
        ~Walking() { flag = was; }
    } walking(State().walkingBehaviours);
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* behaviour = behaviours[i].Get();
        if (behaviour == nullptr) {
            sawDead = true;
            continue;
        }
        visit(behaviour);
    }
    // A pass nested in another (a broadcast from a broadcast's hook) leaves the tidying to the outer one.
    if (sawDead && !walking.was) {
        std::erase_if(behaviours, [](const Entry& entry) { return entry.Get() == nullptr; });
        State().liveAtTidy = behaviours.size();
    }
}

void ObjectLifecycle::RunPendingStarts() {
    // A pass during which nothing could make a waiting behaviour startable leaves the next one
    // nothing to start: what it looks at (awake, alive, active and enabled) did not change, except for
    // destruction, which only takes behaviours out.
    if (!startsMayRun_)
        return;
    startsMayRun_ = false;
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
void ObjectLifecycle::RunHook(std::size_t hook, F&& call) {
    auto& list = State().hooked[hook];
    const std::uint8_t bit = StepHooks[hook];
    // Behaviours added during the pass are not visited (they start next time). Dead ones, and those
    // whose class leaves this hook empty (learnt when the empty hook ran), leave the list.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count)
            list[i + PrefetchDistance].Prefetch();
        const Entry entry = list[i];
        MonoBehaviour* b = entry.Get();
        if (b == nullptr)
            continue;
        if (b->startCalled() && Runnable(b))
            Guarded([&] { call(b); }, b);
        if ((b->absentHooks() & bit) == 0)
            list[kept++] = entry;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
               list.begin() + static_cast<std::ptrdiff_t>(count));
}

void ObjectLifecycle::RunFixedUpdate() {
    RunHook(0, [](MonoBehaviour* b) { b->FixedUpdate(); });
}

void ObjectLifecycle::RunUpdate() {
    RunHook(1, [](MonoBehaviour* b) { b->Update(); });
}

void ObjectLifecycle::RunLateUpdate() {
    RunHook(2, [](MonoBehaviour* b) { b->LateUpdate(); });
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
    state.liveAtTidy = 0;
    for (auto& list : state.hooked)
        list.clear();
    state.unstarted.clear();
    startsMayRun_ = true;
    state.batchDepth = 0;
    state.pendingActivation.clear();
    state.destroyQueue.clear();
    FreeGraveyard(true);
}

} // namespace Engine

/*
 * Turns animator state changes into Enter and Exit calls on nearby listeners, with the exit held
 * back by one Update yield. Both callbacks look up the listeners first, but the search itself runs
 * once. OnStateExit then starts a DeferredExit under a fresh token, and OnStateEnter either
 * cancels that wait or sends the enter. The shared Pending holder links the two: it is valid while
 * an exit waits and cancelled otherwise.
 */
#include "packages/obek/Runtime/Components/AnimatorCategoryBroadcaster.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace Kelmora::AudioModule::Components {

namespace {

using Listeners = std::vector<Engine::Ref<Engine::Component>>;
using Pending = AnimatorCategoryBroadcaster::Pending;

void Send(const Listeners& listeners, const std::shared_ptr<Engine::TextAsset>& category, bool enter) {
    for (const auto& zone : listeners) {
        // A Ref that yields null stays null through dynamic_cast, so it is skipped just like a
        // component without the interface.
        auto* listener = dynamic_cast<ICategoryCueListener*>(zone.Get());
        if (listener == nullptr)
            continue;
        if (enter)
            listener->Enter(category);
        else
            listener->Exit(category);
    }
}

// Listeners and category are taken by value because the coroutine outlives the call that starts
// it. The weak pointer keeps this wait from holding the behaviour's Pending alive.
Engine::Task<void> DeferredExit(Listeners listeners, std::shared_ptr<Engine::TextAsset> category,
                                Engine::CancellationToken token, std::weak_ptr<Pending> pending) {
    try {
        co_await Engine::Yield(Engine::PlayerLoopTiming::Update, token);
    } catch (const Engine::OperationCanceledException&) {
        // A cancelled wait sends nothing: a re-enter has voided the exit, or a newer exit has
        // taken over.
        co_return;
    }
    Send(listeners, category, false);
    // Marks the exit as sent. If the holder stayed valid, the next OnStateEnter would take the
    // exit for one still waiting and swallow a real enter.
    if (std::shared_ptr<Pending> holder = pending.lock())
        holder->holder.Cancel();
}

Engine::Component* FirstListener(const Engine::GameObject& object) {
    return dynamic_cast<Engine::Component*>(object.GetComponent<ICategoryCueListener>());
}

} // namespace

void AnimatorCategoryBroadcaster::Describe(Engine::TypeDescription<AnimatorCategoryBroadcaster>& type) {
    type.Field("errorIfMissingZones", &AnimatorCategoryBroadcaster::errorIfMissingZones)
        .Field("categoryId", &AnimatorCategoryBroadcaster::categoryId);
}

void AnimatorCategoryBroadcaster::FindListeners(Engine::Animator& animator) {
    if (zonesFound)
        return;
    // Set before the search so that an empty result counts too: the missing-listener error is
    // logged at most once per instance, and children added later are not picked up.
    zonesFound = true;
    Engine::GameObject& owner = animator.gameObject();
    if (Engine::Component* own = FirstListener(owner))
        categoryZones.emplace_back(own);
    Engine::Transform& transform = animator.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        if (Engine::Component* child = FirstListener(transform.GetChild(i)->gameObject()))
            categoryZones.emplace_back(child);
    if (categoryZones.empty() && errorIfMissingZones)
        Engine::Debug::LogFormat(Engine::LogType::Error, "Не найден {0} на {1} или дочерних объектах",
                                 "ICategoryCueListener", owner.name());
}

void AnimatorCategoryBroadcaster::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    FindListeners(animator);
    // The listeners have not heard a waiting exit, so they still count as entered; cancelling it
    // is enough, and another Enter would be a duplicate.
    if (cancellationTokenSource && cancellationTokenSource->holder.IsValid()) {
        cancellationTokenSource->holder.Cancel();
        return;
    }
    Send(categoryZones, categoryId, true);
}

void AnimatorCategoryBroadcaster::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    FindListeners(animator);
    if (!cancellationTokenSource)
        cancellationTokenSource = std::make_shared<Pending>();
    // With two exits in one frame, this cancels the first wait's token and issues a new one, so
    // just the second wait sends.
    cancellationTokenSource->holder.CancelAndReload();
    DeferredExit(categoryZones, categoryId, cancellationTokenSource->holder.Token(), cancellationTokenSource)
        .Forget();
}

// Copies the settings but not the listeners, the found flag or the pending holder, so the copy
// searches around its own animator and cannot cancel this instance's exit.
std::shared_ptr<Engine::StateMachineBehaviour> AnimatorCategoryBroadcaster::Instantiate() const {
    auto copy = std::make_shared<AnimatorCategoryBroadcaster>();
    copy->SetName(name());
    copy->errorIfMissingZones = errorIfMissingZones;
    copy->categoryId = categoryId;
    return copy;
}

} // namespace Kelmora::AudioModule::Components

/*
 * Runs each animator wait as a chain of coroutines that poll layer 0 once per frame.
 * WaitForComplete hands the shared state to Run, which swaps in a fresh cancellation source, lets
 * a superseded wait notice its end, and then takes the trigger path or the current-state path.
 * Both paths sleep through Reached, which turns cancellation into a bool so that they can leave by
 * an ordinary return. The shared state holds the animator, the destroy token and the source, and
 * the running coroutine co-owns it.
 */
#include "packages/common/Runtime/Animations/AnimatorStateAwaiter.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"

#include <utility>

namespace Kelmora::Common::Animations {

using Engine::Animator;
using Engine::AnimatorStateInfo;
using Engine::CancellationToken;
using Engine::Ref;
using Engine::Task;

namespace {

constexpr const char* LoopingStateWarning = "Обнаружен зацикленый стейт. Невозможно дождаться конца анимации";

// normalizedTime counts plays of the state: 0.4 is still playing, 1.0 or 1.3 is finished. A state
// of length 0 has nothing to play and counts as finished at once.
bool IsPlaying(const AnimatorStateInfo& state) {
    return state.length() > 0.0f && state.normalizedTime() < 1.0f;
}

} // namespace

AnimatorStateAwaiter::Shared::Shared(Ref<Animator> animator, CancellationToken destroyCancellationToken)
    : animator(std::move(animator)), destroyCancellationToken(std::move(destroyCancellationToken)),
      reloadableCancellationSource(ReloadableCancellationTokenSource::CreateCancelled()) {}

AnimatorStateAwaiter::AnimatorStateAwaiter(Ref<Animator> animator,
                                           CancellationToken destroyCancellationToken) {
    if (!animator)
        throw Engine::ArgumentNullException("animator");
    shared = std::make_shared<Shared>(std::move(animator), std::move(destroyCancellationToken));
}

AnimatorStateAwaiter& AnimatorStateAwaiter::operator=(AnimatorStateAwaiter&& other) noexcept {
    if (this != &other) {
        // Ends this object's own wait before its state is replaced; the self test above keeps a
        // self-assignment from cancelling it.
        Dispose();
        shared = std::move(other.shared);
    }
    return *this;
}

AnimatorStateAwaiter::~AnimatorStateAwaiter() {
    Dispose();
}

void AnimatorStateAwaiter::Dispose() {
    if (shared)
        shared->reloadableCancellationSource.Dispose();
}

Task<bool> AnimatorStateAwaiter::WaitForComplete(int triggerNameHash, CancellationToken cancellationToken) {
    // Only a moved-from awaiter has no shared state. This throws at the call itself, since the
    // function is no coroutine.
    if (!shared)
        throw Engine::ObjectDisposedException("AnimatorStateAwaiter");
    return Run(shared, triggerNameHash, std::move(cancellationToken));
}

Task<bool> AnimatorStateAwaiter::Run(std::shared_ptr<Shared> shared, int triggerNameHash,
                                     CancellationToken cancellationToken) {
    if (shared->destroyCancellationToken.IsCancellationRequested())
        co_return false;

    ReloadableCancellationTokenSource& source = shared->reloadableCancellationSource;
    // Has to be read before the reload below, which changes the source.
    const bool supersedes = source.IsValid();
    source.CancelAndReload(shared->destroyCancellationToken, cancellationToken);
    // Copied out, so this wait keeps its own token when a newer call reloads the source.
    const CancellationToken token = source.Token();

    if (supersedes) {
        // Give the superseded wait a frame to see its cancellation before the trigger changes.
        const bool reached = co_await Reached(Engine::NextFrame(token));
        if (!reached)
            co_return false;
    }

    if (triggerNameHash != 0) {
        co_await WaitForTrigger(shared->animator, triggerNameHash, token);
    } else {
        const bool finished = co_await WaitForCurrentState(shared->animator, token);
        if (!finished)
            co_return false;
    }
    source.Cancel();
    co_return true;
}

Task<void> AnimatorStateAwaiter::WaitForTrigger(Ref<Animator> animator, int triggerNameHash,
                                                CancellationToken token) {
    if (!animator)
        co_return;
    AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // A target state that already plays gets no second trigger; at 0.4 only the remaining 0.6 is
    // waited out.
    if (state.shortNameHash() != triggerNameHash) {
        const int leftPath = state.fullPathHash();
        animator->SetTrigger(triggerNameHash);
        state = AnimatorStateInfo();
        for (;;) {
            const bool reached = co_await Reached(Engine::Yield(Engine::PlayerLoopTiming::Update, token));
            if (!reached)
                break;
            if (!animator)
                co_return;
            const AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
            // Any state other than the one left ends this loop, whatever its name.
            if (current.fullPathHash() != leftPath) {
                state = current;
                break;
            }
        }
    }

    while (!token.IsCancellationRequested() && state.normalizedTime() < 1.0f) {
        if (state.loop()) {
            Engine::Debug::LogWarning(LoopingStateWarning);
            break;
        }
        const bool reached = co_await Reached(Engine::Yield(Engine::PlayerLoopTiming::Update, token));
        if (!reached || !animator)
            break;
        state = animator->GetCurrentAnimatorStateInfo(0);
    }
}

Task<bool> AnimatorStateAwaiter::WaitForCurrentState(Ref<Animator> animator, CancellationToken token) {
    // The state is read anew every frame, so after a transition the wait goes on with the state
    // that is current then.
    for (;;) {
        if (!animator)
            co_return false;
        if (!IsPlaying(animator->GetCurrentAnimatorStateInfo(0)))
            co_return true;
        const bool reached = co_await Reached(Engine::Yield(Engine::PlayerLoopTiming::Update, token));
        if (!reached)
            co_return false;
    }
}

Task<bool> AnimatorStateAwaiter::Reached(Engine::FrameWait wait) {
    bool cancelled = false;
    try {
        // Only cancellation becomes false; another exception passes on to the awaiting coroutine.
        co_await wait;
    } catch (const Engine::OperationCanceledException&) {
        cancelled = true;
    }
    co_return !cancelled;
}

} // namespace Kelmora::Common::Animations

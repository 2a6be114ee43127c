#pragma once

// Kelmora::Common::Animations::AnimatorStateAwaiter: fires an animator trigger and waits until the state
// it leads to has played to its end. It relies on a naming rule of the controllers: the state a trigger
// leads to carries the trigger's name, so the trigger's hash is the state's short name hash. Only layer 0
// is watched; the animator updates in PostLateUpdate and the waits poll in Update, so a trigger set in
// one frame shows as a new state from the next frame's Update on.
//
//   AnimatorStateAwaiter awaiter(animator, GetCancellationTokenOnDestroy());
//   bool played = co_await awaiter.WaitForComplete(Animator::StringToHash("OpenWindow"), token);
//
// WaitForComplete gives false only when the destroy token had already ended at the call, when the
// one-frame pause after superseding a running wait is cancelled, or when the current-state wait (hash 0)
// is cancelled; a cancelled trigger wait, a looping target state (with a warning) and a finished state
// all give true. A newer call cancels the wait in flight; a wait that ends with true releases the source
// it finds held, which cancels a newer call's token too. The returned task is lazy: nothing happens
// (no cancelling, no trigger) until it is awaited or started.
//
// An animator that is destroyed during a wait ends it as if its token had ended.

#include "engine/animation/Animator.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"

#include <memory>

namespace Kelmora::Common::Animations {

class AnimatorStateAwaiter : public Engine::IDisposable {
public:
    // Throws ArgumentNullException for a null animator.
    AnimatorStateAwaiter(Engine::Ref<Engine::Animator> animator,
                         Engine::CancellationToken destroyCancellationToken);
    AnimatorStateAwaiter(AnimatorStateAwaiter&&) noexcept = default;
    AnimatorStateAwaiter& operator=(AnimatorStateAwaiter&& other) noexcept;
    AnimatorStateAwaiter(const AnimatorStateAwaiter&) = delete;
    AnimatorStateAwaiter& operator=(const AnimatorStateAwaiter&) = delete;
    ~AnimatorStateAwaiter() override;

    // `triggerNameHash` 0 sets no trigger and waits for the current state to finish.
    Engine::Task<bool> WaitForComplete(int triggerNameHash, Engine::CancellationToken cancellationToken);

    // Cancels and releases the source of the wait in flight, if any. Safe to call twice.
    void Dispose() override;

private:
    // Shared with the running waits, so that they never outlive what they use.
    struct Shared {
        Shared(Engine::Ref<Engine::Animator> animator, Engine::CancellationToken destroyCancellationToken);

        Engine::Ref<Engine::Animator> animator;
        Engine::CancellationToken destroyCancellationToken;
        ReloadableCancellationTokenSource reloadableCancellationSource;
    };

    static Engine::Task<bool> Run(std::shared_ptr<Shared> shared, int triggerNameHash,
                                  Engine::CancellationToken cancellationToken);
    static Engine::Task<void> WaitForTrigger(Engine::Ref<Engine::Animator> animator, int triggerNameHash,
                                             Engine::CancellationToken token);
    // False when the wait was cancelled (or the animator went away).
    static Engine::Task<bool> WaitForCurrentState(Engine::Ref<Engine::Animator> animator,
                                                  Engine::CancellationToken token);
    // False when the wait ended by cancellation.
    static Engine::Task<bool> Reached(Engine::FrameWait wait);

    std::shared_ptr<Shared> shared;
};

} // namespace Kelmora::Common::Animations

ENGINE_TYPE_NAME(Kelmora::Common::Animations::AnimatorStateAwaiter,
                 "Kelmora.Common.Animations.AnimatorStateAwaiter")

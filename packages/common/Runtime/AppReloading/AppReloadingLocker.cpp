/*
 * Keeps reloads and holds apart through one shared state: a list of live holds and a pointer to
 * the in-progress lock. Hold() polls until that pointer is null and Obtain() until the list is
 * empty; each then creates a handle and enters it in the state. Disposing or destroying the handle
 * takes the entry out, which lets the waiting side go on.
 */
#include "packages/common/Runtime/AppReloading/AppReloadingLocker.h"

#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoopTiming.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <utility>

namespace Kelmora::Common::AppReloading {

std::unique_ptr<AppReloadingLocker::HoldLock>
AppReloadingLocker::HoldLock::Create(std::shared_ptr<State> locks) {
    std::unique_ptr<HoldLock> hold(new HoldLock(locks));
    // The list keeps bare addresses and owns nothing; the handle's destructor disposes it, so its
    // entry goes before the object does.
    locks->externalLocks.push_back(hold.get());
    return hold;
}

void AppReloadingLocker::HoldLock::Dispose() {
    if (disposed) {
        return;
    }
    disposed = true;
    if (std::shared_ptr<State> state = locks.lock()) {
        std::erase(state->externalLocks, this);
    }
}

std::unique_ptr<AppReloadingLocker::InprogressLock>
AppReloadingLocker::InprogressLock::Create(std::shared_ptr<State> appReloadingLocker) {
    std::unique_ptr<InprogressLock> lock(new InprogressLock(appReloadingLocker));
    appReloadingLocker->InternalLock = lock.get();
    return lock;
}

void AppReloadingLocker::InprogressLock::Dispose() {
    // Without this flag a second Dispose(), such as the one from the destructor, could clear the
    // lock of a later reload.
    if (disposed) {
        return;
    }
    disposed = true;
    if (std::shared_ptr<State> state = appReloadingLocker.lock()) {
        state->InternalLock = nullptr;
    }
}

AppReloadingLocker::AppReloadingLocker() : state(std::make_shared<State>()) {}

Engine::Task<std::unique_ptr<Engine::IDisposable>> AppReloadingLocker::Hold() {
    return WaitAndHold(state);
}

Engine::Task<std::unique_ptr<Engine::IDisposable>> AppReloadingLocker::Obtain() {
    // Tested now, at the call; the lock itself is taken only once the holds are gone.
    if (state->InternalLock != nullptr) {
        return Failed(std::make_exception_ptr(Engine::InvalidOperationException()));
    }
    return WaitAndObtain(state);
}

bool AppReloadingLocker::IsReloading() const {
    return state->InternalLock != nullptr;
}

std::size_t AppReloadingLocker::HoldCount() const {
    return state->externalLocks.size();
}

Engine::Task<std::unique_ptr<Engine::IDisposable>>
AppReloadingLocker::WaitAndHold(std::shared_ptr<State> state) {
    // The lambda and the coroutine each own a reference to the state, so the wait survives the
    // locker.
    Engine::FrameWait wait = Engine::WaitUntil([state] { return state->InternalLock == nullptr; },
                                               Engine::PlayerLoopTiming::Update);
    co_await std::move(wait);
    co_return HoldLock::Create(state);
}

Engine::Task<std::unique_ptr<Engine::IDisposable>>
AppReloadingLocker::WaitAndObtain(std::shared_ptr<State> state) {
    Engine::FrameWait wait =
        Engine::WaitUntil([state] { return state->externalLocks.empty(); }, Engine::PlayerLoopTiming::Update);
    co_await std::move(wait);
    co_return InprogressLock::Create(state);
}

Engine::Task<std::unique_ptr<Engine::IDisposable>> AppReloadingLocker::Failed(std::exception_ptr failure) {
    // The co_return below is never reached, but it makes this function a coroutine, so the
    // exception ends up in the task.
    std::rethrow_exception(failure);
    co_return nullptr;
}

} // namespace Kelmora::Common::AppReloading

#pragma once

#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "packages/common/Runtime/AppReloading/IAppReloadingLocker.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Kelmora::Common::AppReloading {

// The holds and the in-progress lock live in a state shared with the handles and the waits, so a
// handle or a pending wait may outlive the locker.
class AppReloadingLocker : public IAppReloadingLocker {
    struct State;

public:
    // A hold: in the locker's hold set from creation until disposed.
    class HoldLock final : public Engine::IDisposable {
    public:
        static std::unique_ptr<HoldLock> Create(std::shared_ptr<State> locks);
        ~HoldLock() override { Dispose(); }
        HoldLock(const HoldLock&) = delete;
        HoldLock& operator=(const HoldLock&) = delete;
        void Dispose() override;

    private:
        explicit HoldLock(std::shared_ptr<State> locks) : locks(std::move(locks)) {}
        std::weak_ptr<State> locks;
        bool disposed = false;
    };

    // The lock of the reload that runs: the locker's InternalLock from creation; disposing it clears
    // InternalLock, whatever it holds at that moment.
    class InprogressLock final : public Engine::IDisposable {
    public:
        static std::unique_ptr<InprogressLock> Create(std::shared_ptr<State> appReloadingLocker);
        ~InprogressLock() override { Dispose(); }
        InprogressLock(const InprogressLock&) = delete;
        InprogressLock& operator=(const InprogressLock&) = delete;
        void Dispose() override;

    private:
        explicit InprogressLock(std::shared_ptr<State> appReloadingLocker)
            : appReloadingLocker(std::move(appReloadingLocker)) {}
        std::weak_ptr<State> appReloadingLocker;
        bool disposed = false;
    };

    AppReloadingLocker();

    Engine::Task<std::unique_ptr<Engine::IDisposable>> Hold() override;
    Engine::Task<std::unique_ptr<Engine::IDisposable>> Obtain() override;

    // True while an in-progress lock is set.
    bool IsReloading() const;
    std::size_t HoldCount() const;

private:
    struct State {
        std::vector<const HoldLock*> externalLocks;
        const InprogressLock* InternalLock = nullptr;
    };

    static Engine::Task<std::unique_ptr<Engine::IDisposable>> WaitAndHold(std::shared_ptr<State> state);
    static Engine::Task<std::unique_ptr<Engine::IDisposable>> WaitAndObtain(std::shared_ptr<State> state);
    static Engine::Task<std::unique_ptr<Engine::IDisposable>> Failed(std::exception_ptr failure);

    std::shared_ptr<State> state;
};

} // namespace Kelmora::Common::AppReloading

ENGINE_TYPE_NAME(Kelmora::Common::AppReloading::AppReloadingLocker,
                 "Kelmora.Common.AppReloading.AppReloadingLocker")

#pragma once

#include "engine/core/IDisposable.h"
#include "engine/di/Fwd.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/Instance.h"

#include <vector>

namespace Engine::DI {

// Runs the hooks of one container: what that container itself binds (not its parents) to
// IInitializable, ITickable, ILateTickable, IFixedTickable and Engine::IDisposable, in binding order.
// Building the kernel creates every object bound to a hook. Disposal goes in reverse order of
// creation. A hook that throws is logged (Debug::LogException) and the others still run.
//
// A context's root container gets a kernel from its KernelRunner. A child container's hooks run only
// when the child binds a kernel as itself and the parent binds that kernel's hooks, resolved from the
// child (FromSubContainerResolve()...WithKernel() does both):
//
//   child->Bind<DI::Kernel>().AsCached();
//   Container().BindInterfacesTo<DI::Kernel>().FromSubContainerResolve().ByInstance(child).AsCached();
class Kernel : public IInitializable,
               public ITickable,
               public ILateTickable,
               public IFixedTickable,
               public Engine::IDisposable {
public:
    using Inject = DI::Inject<DiContainer&>;
    explicit Kernel(DiContainer& container);
    ~Kernel() override;

    // Runs the initializables once; later calls do nothing.
    void Initialize() override;
    void Tick() override;
    void LateTick() override;
    void FixedTick() override;
    // Disposes in reverse creation order, once. Ticks stop.
    void Dispose() override;

    bool IsInitialized() const { return initialized_; }
    bool IsDisposed() const { return disposed_; }

private:
    template <class Hook, class F>
    void Run(const std::vector<Instance>& hooks, F&& call);

    std::vector<Instance> initializables_;
    std::vector<Instance> tickables_;
    std::vector<Instance> lateTickables_;
    std::vector<Instance> fixedTickables_;
    std::vector<Instance> disposables_;
    bool initialized_ = false;
    bool disposed_ = false;
};

} // namespace Engine::DI

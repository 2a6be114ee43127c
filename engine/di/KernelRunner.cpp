#include "engine/di/KernelRunner.h"

#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"

namespace Engine::DI {

KernelRunner::KernelRunner(std::shared_ptr<DiContainer> container) : container_(std::move(container)) {
    if (!container_)
        throw ArgumentNullException("container");
}

KernelRunner::KernelRunner(KernelRunner&& other) noexcept
    : container_(std::move(other.container_)), kernel_(std::move(other.kernel_)),
      update_(std::move(other.update_)), lateUpdate_(std::move(other.lateUpdate_)),
      fixedUpdate_(std::move(other.fixedUpdate_)), initialized_(other.initialized_),
      disposed_(other.disposed_) {
    other.disposed_ = true;
}

KernelRunner& KernelRunner::operator=(KernelRunner&& other) noexcept {
    if (this != &other) {
        Dispose();
        container_ = std::move(other.container_);
        kernel_ = std::move(other.kernel_);
        update_ = std::move(other.update_);
        lateUpdate_ = std::move(other.lateUpdate_);
        fixedUpdate_ = std::move(other.fixedUpdate_);
        initialized_ = other.initialized_;
        disposed_ = other.disposed_;
        other.disposed_ = true;
    }
    return *this;
}

KernelRunner::~KernelRunner() {
    Dispose();
}

DiContainer& KernelRunner::Container() const {
    if (!container_)
        throw ObjectDisposedException("KernelRunner");
    return *container_;
}

void KernelRunner::Start() {
    if (disposed_)
        throw ObjectDisposedException("KernelRunner");
    if (kernel_)
        return;
    container_->ResolveRoots();
    kernel_ = container_->Instantiate<Kernel>();
}

void KernelRunner::Initialize() {
    Start();
    if (initialized_)
        return;
    initialized_ = true;
    kernel_->Initialize();
    if (kernel_->IsDisposed())
        return;
    Kernel* kernel = kernel_.get();
    update_ = PlayerLoop::AddSystem(PlayerLoopTiming::Update, SystemOrder, [kernel] { kernel->Tick(); });
    lateUpdate_ =
        PlayerLoop::AddSystem(PlayerLoopTiming::PreLateUpdate, SystemOrder, [kernel] { kernel->LateTick(); });
    fixedUpdate_ =
        PlayerLoop::AddSystem(PlayerLoopTiming::FixedUpdate, SystemOrder, [kernel] { kernel->FixedTick(); });
}

void KernelRunner::Run() {
    Start();
    Initialize();
}

void KernelRunner::Dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    update_.Dispose();
    lateUpdate_.Dispose();
    fixedUpdate_.Dispose();
    std::shared_ptr<Kernel> kernel = std::move(kernel_);
    std::shared_ptr<DiContainer> container = std::move(container_);
    if (kernel)
        kernel->Dispose();
}

} // namespace Engine::DI

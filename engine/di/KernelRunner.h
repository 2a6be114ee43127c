#pragma once

#include "engine/core/PlayerLoopSystemHandle.h"
#include "engine/di/Fwd.h"

#include <memory>

namespace Engine::DI {

// Runs a root container's kernel: Start resolves the roots (non-lazy objects) and builds the kernel,
// which creates every object bound to a hook; Initialize runs the initializables and puts the tickables
// on the player loop (Update, PreLateUpdate and FixedUpdate systems, after the behaviours' hooks);
// Dispose takes them off, disposes in reverse creation order and releases the container. Move-only;
// the destructor disposes. The contexts own one each; tests use one directly:
//
//   DI::KernelRunner runner(container);
//   runner.Run();          // Start + Initialize
//   runtime.RunFrames(1, 0.02);
//   runner.Dispose();
class KernelRunner {
public:
    // The order of the kernels' systems among the systems of a phase.
    static constexpr int SystemOrder = 0;

    explicit KernelRunner(std::shared_ptr<DiContainer> container);
    KernelRunner(KernelRunner&& other) noexcept;
    KernelRunner& operator=(KernelRunner&& other) noexcept;
    KernelRunner(const KernelRunner&) = delete;
    KernelRunner& operator=(const KernelRunner&) = delete;
    ~KernelRunner();

    void Start();
    void Initialize();
    void Run();
    // Safe to call twice.
    void Dispose();

    bool IsStarted() const { return kernel_ != nullptr; }
    bool IsInitialized() const { return initialized_; }
    bool IsDisposed() const { return disposed_; }
    // Throws ObjectDisposedException after Dispose.
    DiContainer& Container() const;
    const std::shared_ptr<DiContainer>& ContainerPointer() const { return container_; }

private:
    std::shared_ptr<DiContainer> container_;
    std::shared_ptr<Kernel> kernel_;
    PlayerLoopSystemHandle update_;
    PlayerLoopSystemHandle lateUpdate_;
    PlayerLoopSystemHandle fixedUpdate_;
    bool initialized_ = false;
    bool disposed_ = false;
};

} // namespace Engine::DI

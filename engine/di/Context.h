#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Fwd.h"
#include "engine/di/KernelRunner.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ScriptableObjectInstaller.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::DI {

// What the scene and project contexts share: the installers they list (serialised), the container
// they build and the kernel that runs its hooks.
//
// Building installs, in this order, the installers added in code, the settings-asset installers and
// the installer components, each list in its order; then it creates the non-lazy objects and every
// object bound to a kernel hook, and injects the context's components (Construct before Awake).
// Initializing runs the initializables and starts the tickables. The container is disposed (hooks
// in reverse creation order, then the objects released) when the context is destroyed, or at quit.
class Context : public MonoBehaviour {
public:
    static void Describe(TypeDescription<Context>& type);
    ~Context() override;

    // Throws InvalidOperationException before the context was built or after it was disposed.
    DiContainer& Container() const;
    std::shared_ptr<DiContainer> ContainerPointer() const;
    bool IsBuilt() const { return runner_.has_value(); }
    bool IsInitialized() const { return runner_ && runner_->IsInitialized(); }
    bool IsDisposed() const { return disposed_; }

    // Installers made in code, installed before the listed ones; only before the context is built.
    void AddCodeInstaller(std::function<void(DiContainer&)> install);

    const std::vector<Ref<MonoInstaller>>& MonoInstallers() const { return monoInstallers; }
    void SetMonoInstallers(std::vector<Ref<MonoInstaller>> installers);
    const std::vector<std::shared_ptr<ScriptableObjectInstaller>>& ScriptableObjectInstallers() const {
        return scriptableObjectInstallers;
    }
    void SetScriptableObjectInstallers(std::vector<std::shared_ptr<ScriptableObjectInstaller>> installers);

    // Runs the initializables and puts the tickables on the player loop (once).
    void Initialize();
    // Disposes the container's hooks and releases it; safe to call twice.
    void Dispose();

    void OnDestroy() override;

protected:
    Context() = default;

    // Builds the container as a child of `parent` (a root when null).
    void Build(const std::shared_ptr<DiContainer>& parent);
    // Binds the context itself, before the installers run.
    virtual void BindSelf(DiContainer& container) = 0;
    // Calls Construct on the injectable components this context owns.
    virtual void InjectComponents(DiContainer& container) = 0;

private:
    void ThrowIfBuilt() const;

    std::vector<Ref<MonoInstaller>> monoInstallers;
    std::vector<std::shared_ptr<ScriptableObjectInstaller>> scriptableObjectInstallers;
    std::vector<std::function<void(DiContainer&)>> codeInstallers_;
    std::optional<KernelRunner> runner_;
    bool disposed_ = false;
};

} // namespace Engine::DI

ENGINE_TYPE_NAME(Engine::DI::Context, "Engine.DI.Context")

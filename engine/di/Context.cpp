/*
 * Builds one container from a context's installer lists, hands it to a kernel runner and ends it
 * through Dispose. The stage is held in runner_ and disposed_: the setters and Build need both
 * unset, while Container and Initialize need a runner that is not disposed. The order is therefore
 * setters, Build, Initialize, Dispose.
 */
#include "engine/di/Context.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionException.h"

namespace Engine::DI {

void Context::Describe(TypeDescription<Context>& type) {
    type.Field("monoInstallers", &Context::monoInstallers)
        .Field("scriptableObjectInstallers", &Context::scriptableObjectInstallers);
}

Context::~Context() {
    // A context whose scene failed to load never got OnDestroy; its hooks still get their Dispose.
    Dispose();
}

DiContainer& Context::Container() const {
    if (!runner_ || disposed_)
        throw InvalidOperationException("The context on '" + gameObject().name() +
                                        "' has no container (not built yet, or disposed).");
    return runner_->Container();
}

std::shared_ptr<DiContainer> Context::ContainerPointer() const {
    // Called for its check alone: it throws before an empty runner_ could be dereferenced below.
    Container();
    return runner_->ContainerPointer();
}

void Context::ThrowIfBuilt() const {
    // A context disposed before it was built is closed too, as disposed_ is never set back.
    if (runner_ || disposed_)
        throw InvalidOperationException("The installers of a context cannot change once it is built.");
}

void Context::AddCodeInstaller(std::function<void(DiContainer&)> install) {
    ThrowIfBuilt();
    if (!install)
        throw ArgumentNullException("install");
    codeInstallers_.push_back(std::move(install));
}

void Context::SetMonoInstallers(std::vector<Ref<MonoInstaller>> installers) {
    ThrowIfBuilt();
    monoInstallers = std::move(installers);
}

void Context::SetScriptableObjectInstallers(
    std::vector<std::shared_ptr<ScriptableObjectInstaller>> installers) {
    ThrowIfBuilt();
    scriptableObjectInstallers = std::move(installers);
}

void Context::Build(const std::shared_ptr<DiContainer>& parent) {
    ThrowIfBuilt();
    std::shared_ptr<DiContainer> container = parent ? parent->CreateSubContainer() : DiContainer::Create();
    container->SetContext(gameObject().scene(), nullptr);
    BindSelf(*container);
    for (const auto& install : codeInstallers_)
        install(*container);
    for (std::size_t i = 0; i < scriptableObjectInstallers.size(); ++i) {
        const auto& installer = scriptableObjectInstallers[i];
        if (!installer)
            throw InjectionException("The context on '" + gameObject().name() +
                                     "' lists no asset at settings installer " + std::to_string(i) + ".");
        // The container shares ownership of the asset, because bindings made by the installer may
        // refer back to it.
        container->KeepAlive(installer);
        container->Install(*installer);
    }
    for (std::size_t i = 0; i < monoInstallers.size(); ++i) {
        MonoInstaller* installer = monoInstallers[i].Get();
        if (installer == nullptr)
            throw InjectionException("The context on '" + gameObject().name() +
                                     "' lists a missing installer component at " + std::to_string(i) + ".");
        container->Install(*installer);
    }
    KernelRunner runner(container);
    runner.Start();
    // Stored only once Start has returned: until then Container() throws, and a failed installer
    // or Start leaves the context unbuilt. InjectComponents comes after it, so components may
    // already ask this context for its container.
    runner_.emplace(std::move(runner));
    InjectComponents(*container);
}

void Context::Initialize() {
    if (!runner_ || disposed_)
        throw InvalidOperationException("Only a built context can be initialized.");
    runner_->Initialize();
}

void Context::Dispose() {
    if (disposed_)
        return;
    // Set before the hooks run, so a nested Dispose returns at once and Container() already
    // throws. runner_ is kept, which means IsBuilt() stays true after disposal and callers have to
    // test IsDisposed() as well.
    disposed_ = true;
    if (runner_)
        runner_->Dispose();
}

void Context::OnDestroy() {
    Dispose();
}

} // namespace Engine::DI

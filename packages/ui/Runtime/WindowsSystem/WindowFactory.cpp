/*
 * Hands out windows by type, reusing a hidden instance where there is one and building from a
 * template otherwise. Create awaits Obtain and then ties the result to the requesting container,
 * so a reused window is initialised again on each request. Obtain fills the per-type cache that
 * Instances reads; it holds Refs, so an entry whose window was destroyed reads as null and is
 * skipped.
 */
#include "packages/ui/Runtime/WindowsSystem/WindowFactory.h"

#include "engine/core/Exceptions.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"

namespace Kelmora::UI::WindowsSystem {

namespace {

Engine::Component* FindWindow(Engine::GameObject& root) {
    return root.GetComponent<BaseWindow>();
}

} // namespace

WindowFactory::WindowFactory(std::shared_ptr<IWindowPathResolver> windowPathResolver, IWindowsRoot* windowsRoot,
                             std::shared_ptr<AssetLoader::IPrefabFactory> prefabFactory,
                             std::shared_ptr<GameCamera::IUiCamera> uiCamera)
    : windowsRoot(windowsRoot), prefabFactory(std::move(prefabFactory)),
      windowPathResolver(std::move(windowPathResolver)), uiCamera(std::move(uiCamera)) {
    // The shared_ptr parameters were moved from in the initialisers, so the checks must read the
    // members through this; the bare names would test emptied pointers.
    if (!this->windowPathResolver)
        throw Engine::ArgumentNullException("windowPathResolver");
    if (this->windowsRoot == nullptr)
        throw Engine::ArgumentNullException("windowsRoot");
    if (!this->prefabFactory)
        throw Engine::ArgumentNullException("prefabFactory");
    if (!this->uiCamera)
        throw Engine::ArgumentNullException("uiCamera");
}

Engine::Task<BaseWindow*> WindowFactory::Create(WindowType type, Engine::Ref<WindowContainer> parent) {
    BaseWindow* window = co_await Obtain(type);
    // Looked up only after the await: the container can be destroyed while the template loads, and
    // Initialize needs a live one.
    WindowContainer* container = parent.Get();
    if (container == nullptr)
        throw Engine::ObjectDisposedException("WindowContainer");
    window->Initialize(*container);
    co_return window;
}

Engine::Task<BaseWindow*> WindowFactory::Obtain(WindowType type) {
    std::vector<Engine::Ref<BaseWindow>>& cached = windowCache[type.id];
    for (const Engine::Ref<BaseWindow>& instance : cached)
        if (BaseWindow* window = instance.Get(); window != nullptr && !window->IsWindowActive())
            co_return window;
    const std::string path = windowPathResolver->GetPath(type.shortName);
    std::shared_ptr<AssetLoader::IPrefabFactory> factory = prefabFactory;
    Engine::Component* created = co_await factory->CreateObjectAsync(path, windowsRoot->InstanceRoot(), FindWindow, {});
    auto* window = dynamic_cast<BaseWindow*>(created);
    // The type's own lookup, when it has one, must find this same component, so a template holding
    // another window class throws. This happens before caching, so a rejected object is not handed
    // out later.
    if (window == nullptr || !window->IsAlive() || (type.find != nullptr && type.find(window->gameObject()) != window))
        throw Engine::InvalidOperationException("The template '" + path + "' does not make a " + type.fullName + ".");
    if (Engine::UI::Canvas* canvas = window->WindowCanvas())
        uiCamera->Bind(*canvas);
    windowCache[type.id].emplace_back(window);
    co_return window;
}

std::vector<BaseWindow*> WindowFactory::Instances(const WindowType& type) const {
    std::vector<BaseWindow*> instances;
    // Using find instead of operator[] keeps this const and adds no empty list for an unknown
    // type.
    auto found = windowCache.find(type.id);
    if (found != windowCache.end())
        for (const Engine::Ref<BaseWindow>& instance : found->second)
            if (BaseWindow* window = instance.Get())
                instances.push_back(window);
    return instances;
}

} // namespace Kelmora::UI::WindowsSystem

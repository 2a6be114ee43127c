#pragma once

// Kelmora::UI::WindowsSystem::WindowFactory: gives a container a window of a type: the first hidden
// instance it made before, or a new one from the template whose path the resolver gives for the type's
// short name, created under the windows root and bound to the interface camera. Every container gets
// a factory (and a cache) of its own; instances are never dropped. A window that is closing is still
// visible, so opening its type then makes a second instance.

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "packages/asset-loader/Runtime/IPrefabFactory.h"
#include "packages/gamecamera/Runtime/Scripts/IUiCamera.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowPathResolver.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowsRoot.h"
#include "packages/ui/Runtime/WindowsSystem/WindowType.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Kelmora::UI::WindowsSystem {

class BaseWindow;
class WindowContainer;

class WindowFactory {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IWindowPathResolver>, IWindowsRoot*,
                                      std::shared_ptr<AssetLoader::IPrefabFactory>,
                                      std::shared_ptr<GameCamera::IUiCamera>>;

    // Throws ArgumentNullException for a null argument.
    WindowFactory(std::shared_ptr<IWindowPathResolver> windowPathResolver, IWindowsRoot* windowsRoot,
                  std::shared_ptr<AssetLoader::IPrefabFactory> prefabFactory,
                  std::shared_ptr<GameCamera::IUiCamera> uiCamera);

    // A window of `type` initialised for `parent`.
    Engine::Task<BaseWindow*> Create(WindowType type, Engine::Ref<WindowContainer> parent);

    // Every instance made for `type`, in creation order.
    std::vector<BaseWindow*> Instances(const WindowType& type) const;

private:
    Engine::Task<BaseWindow*> Obtain(WindowType type);

    std::map<std::type_index, std::vector<Engine::Ref<BaseWindow>>> windowCache;
    IWindowsRoot* windowsRoot;
    std::shared_ptr<AssetLoader::IPrefabFactory> prefabFactory;
    std::shared_ptr<IWindowPathResolver> windowPathResolver;
    std::shared_ptr<GameCamera::IUiCamera> uiCamera;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowFactory, "Kelmora.UI.WindowsSystem.WindowFactory")

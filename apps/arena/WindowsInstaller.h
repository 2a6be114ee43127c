#pragma once

// Arena.WindowsInstaller: the first scene's window system until the game's main installer takes it
// over. It binds the object-template factory over the app's asset database and runs
// WindowsSystemInstaller with the window path asset of its field "windowPathCache". Install it after
// the camera installer, which gives the interface camera the window factory binds new windows to.

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathResourceCache.h"

#include <memory>

namespace Arena {

class WindowsInstaller final : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<WindowsInstaller>& type);

    // Throws InvalidOperationException without the window path asset.
    void InstallBindings() override;

private:
    std::shared_ptr<Kelmora::UI::WindowsSystem::WindowPathCache::WindowPathResourceCache> windowPathCache;
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::WindowsInstaller, "Arena.WindowsInstaller")

#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"

namespace Kelmora::Dravik::Installers {

// The console's shipped installer component: it binds nothing and has no fields, so a scene that
// holds only this installer has no console. DebugConsoleInstaller binds what the console needs.
class DravikInstaller final : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<DravikInstaller>& type);
    void InstallBindings() override {}
};

} // namespace Kelmora::Dravik::Installers

ENGINE_TYPE_NAME(Kelmora::Dravik::Installers::DravikInstaller, "Kelmora.Dravik.Installers.DravikInstaller")

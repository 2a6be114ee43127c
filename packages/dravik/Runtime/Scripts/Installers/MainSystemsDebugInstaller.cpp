/*
 * Gives the type registry a description made up of nothing but the MonoInstaller base.
 */
#include "packages/dravik/Runtime/Scripts/Installers/MainSystemsDebugInstaller.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::Dravik::Installers {

void MainSystemsDebugInstaller::Describe(Engine::TypeDescription<MainSystemsDebugInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>();
}

} // namespace Kelmora::Dravik::Installers

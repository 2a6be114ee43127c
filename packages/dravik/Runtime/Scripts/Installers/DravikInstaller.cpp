/*
 * Describes the installer through its MonoInstaller base alone, adding no fields of its own.
 */
#include "packages/dravik/Runtime/Scripts/Installers/DravikInstaller.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::Dravik::Installers {

void DravikInstaller::Describe(Engine::TypeDescription<DravikInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>();
}

} // namespace Kelmora::Dravik::Installers

/*
 * Supplies an empty description for the installer base, adding no fields.
 */
#include "engine/di/MonoInstaller.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::DI {

void MonoInstaller::Describe(TypeDescription<MonoInstaller>&) {}

} // namespace Engine::DI

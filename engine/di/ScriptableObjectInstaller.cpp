/*
 * Supplies an empty description for the asset installer base, adding no fields.
 */
#include "engine/di/ScriptableObjectInstaller.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::DI {

void ScriptableObjectInstaller::Describe(TypeDescription<ScriptableObjectInstaller>&) {}

} // namespace Engine::DI

/*
 * Registers MonoInstaller as the base in the type description, without fields.
 */
#include "Scripts/SceneInstaller.h"

#include "engine/assets/TypeDescription.h"

namespace Game {

void SceneInstaller::Describe(Engine::TypeDescription<SceneInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>();
}

} // namespace Game

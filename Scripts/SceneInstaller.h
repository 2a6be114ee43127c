#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"

namespace Game {

// The installer of content scenes that need a scene context and bind nothing of their own: what they
// take comes from the first scene's context.
class SceneInstaller : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<SceneInstaller>& type);
    void InstallBindings() override {}
};

} // namespace Game

ENGINE_TYPE_NAME(Game::SceneInstaller, "Game.SceneInstaller")

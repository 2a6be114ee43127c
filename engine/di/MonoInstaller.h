#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/di/InstallerBase.h"

namespace Engine::DI {

// An installer placed in a scene (or the project context's template) as a component and listed by
// its context. Its serialised fields carry the settings it binds. InstallBindings runs while the
// scene is built, before any Awake.
//
//   class AudioModuleInstaller : public DI::MonoInstaller {
//   public:
//       static void Describe(Engine::TypeDescription<AudioModuleInstaller>& type);   // its fields
//       void InstallBindings() override;
//   private:
//       std::shared_ptr<AudioModuleSettings> audioModuleSettings;
//   };
class MonoInstaller : public MonoBehaviour, public InstallerBase {
public:
    static void Describe(TypeDescription<MonoInstaller>& type);

protected:
    MonoInstaller() = default;
};

} // namespace Engine::DI

ENGINE_TYPE_NAME(Engine::DI::MonoInstaller, "Engine.DI.MonoInstaller")

#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/InstallerBase.h"

namespace Engine::DI {

// An installer held by a settings asset: the asset's fields are its settings, and contexts list the
// asset. One asset may be installed into several containers.
class ScriptableObjectInstaller : public ScriptableObject, public InstallerBase {
public:
    static void Describe(TypeDescription<ScriptableObjectInstaller>& type);

protected:
    ScriptableObjectInstaller() = default;
};

} // namespace Engine::DI

ENGINE_TYPE_NAME(Engine::DI::ScriptableObjectInstaller, "Engine.DI.ScriptableObjectInstaller")

/*
 * Hands three types of this package to the engine's type registry in one template call; a further
 * type that files must name joins its argument list.
 */
#include "packages/common/Runtime/CommonTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/common/Runtime/ProjectCommonInstaller.h"
#include "packages/common/Runtime/VersionCode/VersionCodeProvider.h"

namespace Kelmora::Common {

void CommonTypes::Register() {
    Engine::TypeRegistry::Register<AppLifecycleDispatcher, ProjectCommonInstaller,
                                   VersionCode::VersionCodeProvider>();
}

} // namespace Kelmora::Common

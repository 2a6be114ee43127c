#include "packages/backend/Runtime/RegisterBackendTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"
#include "packages/backend/Runtime/User/UserIdMonoInstaller.h"

namespace Kelmora::Backend {

void RegisterBackendTypes() {
    Engine::TypeRegistry::Register<Settings::BackendApiSettings, User::UserIdMonoInstaller>();
}

} // namespace Kelmora::Backend

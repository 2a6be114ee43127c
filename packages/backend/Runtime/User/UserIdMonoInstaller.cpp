/*
 * Registers UserIdProvider as the single IUserIdProvider of the container, so those that resolve
 * the interface there share one id and its update event.
 */
#include "packages/backend/Runtime/User/UserIdMonoInstaller.h"

#include "engine/assets/TypeDescription.h"
#include "engine/di/DiContainer.h"
#include "packages/backend/Runtime/User/UserIdProvider.h"

namespace Kelmora::Backend::User {

void UserIdMonoInstaller::Describe(Engine::TypeDescription<UserIdMonoInstaller>& type) {
    // The installer adds no fields of its own to those of its base.
    type.Base<Engine::DI::MonoInstaller>();
}

void UserIdMonoInstaller::InstallBindings() {
    Container().Bind<IUserIdProvider>().To<UserIdProvider>().AsSingle();
}

} // namespace Kelmora::Backend::User

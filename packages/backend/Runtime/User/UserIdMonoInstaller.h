#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"

namespace Kelmora::Backend::User {

// A scene installer that binds IUserIdProvider to one UserIdProvider; the backend installer then keeps
// that binding instead of its own.
class UserIdMonoInstaller : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<UserIdMonoInstaller>& type);

    void InstallBindings() override;
};

} // namespace Kelmora::Backend::User

ENGINE_TYPE_NAME(Kelmora::Backend::User::UserIdMonoInstaller, "Kelmora.Backend.User.UserIdMonoInstaller")

/*
 * Serves the current user id by reference and hands out the event that announces a set. The event
 * carries no value, so listeners read the id back through UserId().
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"

#include <string>

namespace Kelmora::Backend::User {

// Keeps the id and raises OnUserIdUpdated at every SetUserId.
class UserIdProvider final : public IUserIdProvider {
public:
    using Interfaces = Engine::DI::Interfaces<IUserIdProvider>;

    // The reference follows later sets; copy the string to keep an old id.
    const std::string& UserId() const override { return userId; }
    void SetUserId(std::string id) override;
    Engine::Event<>& OnUserIdUpdated() override { return onUserIdUpdated; }

private:
    std::string userId;
    Engine::Event<> onUserIdUpdated;
};

} // namespace Kelmora::Backend::User

ENGINE_TYPE_NAME(Kelmora::Backend::User::UserIdProvider, "Kelmora.Backend.User.UserIdProvider")

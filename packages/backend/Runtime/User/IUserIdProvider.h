#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::Backend::User {

// The backend user id for analytics, ads and crash reports; published once per run by the session start.
class IUserIdProvider {
public:
    virtual ~IUserIdProvider() = default;

    // Empty until set.
    virtual const std::string& UserId() const = 0;
    virtual void SetUserId(std::string id) = 0;
    virtual Engine::Event<>& OnUserIdUpdated() = 0;
};

} // namespace Kelmora::Backend::User

ENGINE_TYPE_NAME(Kelmora::Backend::User::IUserIdProvider, "Kelmora.Backend.User.IUserIdProvider")

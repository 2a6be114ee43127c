/*
 * Stores the new user id first, then notifies the listeners.
 */
#include "packages/backend/Runtime/User/UserIdProvider.h"

namespace Kelmora::Backend::User {

void UserIdProvider::SetUserId(std::string id) {
    userId = std::move(id);
    onUserIdUpdated.Invoke();
}

} // namespace Kelmora::Backend::User

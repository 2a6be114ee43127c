/*
 * Keeps the current session in memory, loads and saves it through the storage, and lets one
 * authorisation run at a time. Acquiring opens a completion source, others find it through
 * IsPendingAuthorization and await its task, and releasing completes it. Whoever acquires must
 * release, or the next acquire throws.
 */
#include "packages/backend/Runtime/Session/SessionDataProvider.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

#include <exception>

namespace Kelmora::Backend::Session {

SessionDataProvider::SessionDataProvider(std::shared_ptr<Storage> storage) : storage(std::move(storage)) {
    if (!this->storage)
        throw Engine::ArgumentNullException("storage");
}

bool SessionDataProvider::LoadCachedData() {
    try {
        sessionData = storage->LoadData();
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        sessionData.reset();
    }
    return sessionData.has_value();
}

void SessionDataProvider::SetCachedData(Session::SessionData data) {
    sessionData = std::move(data);
    // Saves from the member because data has been moved from; memory already holds the new session
    // if the save throws.
    storage->SaveData(*sessionData);
}

// When this returns false, task is left untouched.
bool SessionDataProvider::IsPendingAuthorization(Engine::Task<void>& task) const {
    if (!authorizationRequest)
        return false;
    task = authorizationRequest->Task();
    return true;
}

void SessionDataProvider::AcquireAuthorizationRequest(const std::string& tag) {
    if (authorizationRequest)
        throw Engine::InvalidOperationException(
            "Попытка повторно зайти в секцию получения авторизационного токена.\nПопытка:" + tag +
            "\nОжидающий:" + authorizationRequestTag);
    authorizationRequest.emplace();
    authorizationRequestTag = tag;
}

void SessionDataProvider::ReleaseAuthorizationRequest() {
    if (!authorizationRequest)
        return;
    // Cleared before the waiters go on, so that one of them may start the next renewal at once.
    Engine::CompletionSource<void> finished = std::move(*authorizationRequest);
    authorizationRequest.reset();
    authorizationRequestTag.clear();
    // The result carries no outcome: waiters resume the same way after a failed renewal, so they
    // have to look at the session itself.
    finished.TrySetResult();
}

} // namespace Kelmora::Backend::Session

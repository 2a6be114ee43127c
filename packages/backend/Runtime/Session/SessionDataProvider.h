#pragma once

// The session store and the renewal guard. A stored session that cannot be read (a damaged file, a
// credential that does not authenticate) is logged and counts as no session, so the device registers
// again and the next save replaces the file.

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/tasks/CompletionSource.h"
#include "packages/backend/Runtime/Auth/IOAuthStateProvider.h"
#include "packages/backend/Runtime/Session/ISessionDataProvider.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"

#include <memory>
#include <optional>
#include <string>

namespace Kelmora::Backend::Session {

class SessionDataProvider final : public ISessionDataProvider, public Auth::IOAuthStateProvider {
public:
    using Storage = Common::Storage::PersistentStorage<Session::SessionData>;
    using Interfaces = Engine::DI::Interfaces<ISessionDataProvider, Auth::IOAuthStateProvider>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Storage>>;

    explicit SessionDataProvider(std::shared_ptr<Storage> storage);

    const std::optional<Session::SessionData>& GetSessionData() const override { return sessionData; }
    bool LoadCachedData() override;
    void SetCachedData(Session::SessionData data) override;

    bool IsPendingAuthorization(Engine::Task<void>& task) const override;
    // "Попытка повторно зайти в секцию получения авторизационного токена.\nПопытка:<tag>\nОжидающий:<held>"
    void AcquireAuthorizationRequest(const std::string& tag) override;
    void ReleaseAuthorizationRequest() override;

private:
    std::shared_ptr<Storage> storage;
    std::optional<Session::SessionData> sessionData;
    std::optional<Engine::CompletionSource<void>> authorizationRequest;
    std::string authorizationRequestTag;
};

} // namespace Kelmora::Backend::Session

ENGINE_TYPE_NAME(Kelmora::Backend::Session::SessionDataProvider, "Kelmora.Backend.Session.SessionDataProvider")

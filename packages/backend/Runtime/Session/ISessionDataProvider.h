#pragma once

#include "engine/core/TypeName.h"
#include "packages/backend/Runtime/Session/SessionData.h"

#include <optional>

namespace Kelmora::Backend::Session {

// The session store: the session in memory and its typed file.
class ISessionDataProvider {
public:
    virtual ~ISessionDataProvider() = default;

    // None until loaded or set.
    virtual const std::optional<Session::SessionData>& GetSessionData() const = 0;
    // Reads the stored session; true when there was one.
    virtual bool LoadCachedData() = 0;
    // Keeps `data` as the session and writes the file.
    virtual void SetCachedData(Session::SessionData data) = 0;
};

} // namespace Kelmora::Backend::Session

ENGINE_TYPE_NAME(Kelmora::Backend::Session::ISessionDataProvider, "Kelmora.Backend.Session.ISessionDataProvider")

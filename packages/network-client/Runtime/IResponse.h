#pragma once

#include "engine/web/WebHeaders.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Kelmora::NetworkClient {

// Reply headers; names compare ignoring case.
using ResponseHeaderMap = Engine::Web::WebHeaders;

class IResponse {
public:
    virtual ~IResponse() = default;

    // The reply's bytes; none when there were none.
    virtual const std::optional<std::string>& Content() const = 0;
    virtual std::int64_t ResponseCode() const = 0;
    // None when the reply had no headers.
    virtual const std::optional<ResponseHeaderMap>& ResponseHeaders() const = 0;
    virtual const std::string& Error() const = 0;
};

} // namespace Kelmora::NetworkClient

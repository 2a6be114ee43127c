#pragma once

#include "engine/core/FormatArg.h"
#include "packages/network-client/Runtime/PooledPairList.h"

#include <string>

namespace Kelmora::NetworkClient {

// Query pairs in the order first added, the values in any form Engine::Format takes. Pooled and
// move-only.
class RequestQuery : public PooledPairList<RequestQuery, Engine::FormatArg> {
public:
    // The endpoint with the pairs appended as "key=value&...", keys and values percent-encoded; after "&"
    // when the endpoint already has a query. No pairs: the endpoint as given.
    std::string CreateUrl(const std::string& endpoint) const;
    // RFC 3986 percent-encoding of everything but the unreserved characters: "a b&c" gives "a%20b%26c".
    static std::string Escape(const std::string& text);
};

} // namespace Kelmora::NetworkClient

#pragma once

#include "engine/core/FormatArg.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelmora::NetworkClient {

// Query pairs in the order first added, the values in any form Engine::Format takes. Pooled and
// move-only like RequestHeaders.
class RequestQuery {
public:
    using Map = std::vector<std::pair<std::string, Engine::FormatArg>>;

    RequestQuery() = default;
    RequestQuery(RequestQuery&&) noexcept = default;
    RequestQuery& operator=(RequestQuery&& other) noexcept;
    RequestQuery(const RequestQuery&) = delete;
    RequestQuery& operator=(const RequestQuery&) = delete;
    ~RequestQuery() { Dispose(); }

    static RequestQuery GetPooled(const Map* source);

    void Add(const std::string& key, const Engine::FormatArg& value);
    void Add(const RequestQuery& other);
    void Clear();
    const Map& Collection() const;
    void Dispose();

    // The endpoint with the pairs appended as "key=value&...", keys and values percent-encoded; after "&"
    // when the endpoint already has a query. No pairs: the endpoint as given.
    std::string CreateUrl(const std::string& endpoint) const;

    // RFC 3986 percent-encoding of everything but the unreserved characters: "a b&c" gives "a%20b%26c".
    static std::string Escape(const std::string& text);

private:
    Map& Ensure();

    std::unique_ptr<Map> map;
};

} // namespace Kelmora::NetworkClient

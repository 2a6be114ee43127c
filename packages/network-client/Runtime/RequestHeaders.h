#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelmora::NetworkClient {

// Header name and value pairs in the order first added; names compare exactly. The list comes from a
// shared pool on first use and goes back on Dispose (or destruction). Move-only: GetPooled copies.
class RequestHeaders {
public:
    using Map = std::vector<std::pair<std::string, std::string>>;

    RequestHeaders() = default;
    RequestHeaders(RequestHeaders&&) noexcept = default;
    RequestHeaders& operator=(RequestHeaders&& other) noexcept;
    RequestHeaders(const RequestHeaders&) = delete;
    RequestHeaders& operator=(const RequestHeaders&) = delete;
    ~RequestHeaders() { Dispose(); }

    // A new pooled list holding a copy of `source` (empty when there is none).
    static RequestHeaders GetPooled(const Map* source);

    // Inserts, or overwrites the value of an equal name.
    void Add(const std::string& key, const std::string& value);
    void Add(const RequestHeaders& other);
    void Clear();
    const Map& Collection() const;
    // The value for `key`, or null.
    const std::string* Find(const std::string& key) const;
    void Dispose();

private:
    Map& Ensure();

    std::unique_ptr<Map> map;
};

} // namespace Kelmora::NetworkClient

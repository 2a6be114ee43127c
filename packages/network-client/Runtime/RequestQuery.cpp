/*
 * Builds the request URL from an endpoint and its query pairs, encoding byte by byte, so a
 * multi-byte UTF-8 character becomes several escapes.
 */
#include "packages/network-client/Runtime/RequestQuery.h"

namespace Kelmora::NetworkClient {

namespace {
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}
} // namespace

std::string RequestQuery::Escape(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative, which would index outside the table. Byte 0xE9 gives
        // digits 14 and 9, so "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string RequestQuery::CreateUrl(const std::string& endpoint) const {
    const Map& pairs = Collection();
    if (pairs.empty())
        return endpoint;
    std::string query;
    for (const auto& [key, value] : pairs)
        query += Escape(key) + "=" + Escape(value.ToString()) + "&";
    // Drops the last "&"; the early return guarantees there is one.
    query.pop_back();
    // A fragment stays at the end.
    const std::size_t fragment = endpoint.find('#');
    std::string base = endpoint.substr(0, fragment);
    const std::string tail = fragment == std::string::npos ? std::string() : endpoint.substr(fragment);
    // With x=1, "/a" and "/a?" both give "/a?x=1", while "/a?b=2#t" gives "/a?b=2&x=1#t".
    const std::size_t mark = base.find('?');
    if (mark == std::string::npos)
        base += "?";
    else if (mark + 1 < base.size())
        base += "&";
    return base + query + tail;
}

} // namespace Kelmora::NetworkClient

#pragma once

#include <map>
#include <string>
#include <strings.h>

namespace TestSupport {

struct HeaderNameOrder {
    bool operator()(const std::string& left, const std::string& right) const {
        return strcasecmp(left.c_str(), right.c_str()) < 0;
    }
};

// One request as the loopback server received it (a gzip body already inflated by the server).
struct RecordedRequest {
    std::string method;
    std::string path;
    // The raw query text after "?", as sent.
    std::string query;
    std::map<std::string, std::string, HeaderNameOrder> headers;
    std::string body;

    bool HasHeader(const std::string& name) const { return headers.count(name) != 0; }
    std::string Header(const std::string& name) const {
        auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

} // namespace TestSupport

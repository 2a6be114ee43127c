#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine::Web {

// Orders header names ignoring ASCII case, so "content-type" finds "Content-Type".
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

// Reply headers by name; names compare ignoring case.
using WebHeaders = std::map<std::string, std::string, HeaderNameLess>;

} // namespace Engine::Web

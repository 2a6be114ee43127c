#pragma once

#include <optional>
#include <string>

namespace Engine::Sdk {

// The first (install) report the attribution stand-in sends, with the customer user id it carried
// (none when it left without one).
struct AttributionReport {
    std::optional<std::string> customerUserId;

    bool operator==(const AttributionReport&) const = default;
};

} // namespace Engine::Sdk

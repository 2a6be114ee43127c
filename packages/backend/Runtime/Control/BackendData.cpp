#include "packages/backend/Runtime/Control/BackendData.h"

#include "packages/backend/Runtime/JsonInteger.h"

#include <cstdint>

namespace Kelmora::Backend::Control {

void to_json(nlohmann::ordered_json& json, const BackendData& data) {
    json = nlohmann::ordered_json::object();
    json["mode"] = static_cast<std::int32_t>(data.mode);
}

void from_json(const nlohmann::ordered_json& json, BackendData& data) {
    if (!json.is_object() || !json.contains("mode")) {
        data.mode = static_cast<Settings::LoadingMode>(json.value("mode", std::int32_t{0}));
        return;
    }
    data.mode = static_cast<Settings::LoadingMode>(JsonInteger<std::int32_t>(json.at("mode"), "mode"));
}

} // namespace Kelmora::Backend::Control

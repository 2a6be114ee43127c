/*
 * Converts the stored graphics mode to and from JSON through the free functions that
 * nlohmann::json finds by argument-dependent lookup.
 */
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelityModeData.h"

namespace Kelmora::GameCamera::GraphicsFidelity {

void to_json(nlohmann::ordered_json& json, const GraphicsFidelityModeData& data) {
    // Drops whatever the value held before.
    json = nlohmann::ordered_json::object();
    json["isLowFidelityMode"] = data.isLowFidelityMode;
}

void from_json(const nlohmann::ordered_json& json, GraphicsFidelityModeData& data) {
    data = GraphicsFidelityModeData(json.value("isLowFidelityMode", false));
}

} // namespace Kelmora::GameCamera::GraphicsFidelity

#pragma once

// The stored graphics mode, typed file data_GraphicsFidelityModeData.dat: {"isLowFidelityMode":false}.

#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

namespace Kelmora::GameCamera::GraphicsFidelity {

struct GraphicsFidelityModeData {
    GraphicsFidelityModeData() = default;
    explicit GraphicsFidelityModeData(bool isLowFidelityMode) : isLowFidelityMode(isLowFidelityMode) {}

    bool isLowFidelityMode = false;
};

void to_json(nlohmann::ordered_json& json, const GraphicsFidelityModeData& data);
// A missing member reads as false; a member that is not a JSON bool is a type error.
void from_json(const nlohmann::ordered_json& json, GraphicsFidelityModeData& data);

} // namespace Kelmora::GameCamera::GraphicsFidelity

ENGINE_TYPE_NAME(Kelmora::GameCamera::GraphicsFidelity::GraphicsFidelityModeData,
                 "Kelmora.GameCamera.GraphicsFidelity.GraphicsFidelityModeData")

#pragma once

// The stored backend mode override, typed file data_BackendData.dat: {"mode":1}.

#include "engine/core/TypeName.h"
#include "packages/backend/Runtime/Settings/LoadingMode.h"

#include <nlohmann/json.hpp>

namespace Kelmora::Backend::Control {

struct BackendData {
    Settings::LoadingMode mode = Settings::LoadingMode::Offline;
};

// The mode is written as its number.
void to_json(nlohmann::ordered_json& json, const BackendData& data);
// A missing mode reads as Offline; a mode that is not a whole number is a type error.
void from_json(const nlohmann::ordered_json& json, BackendData& data);

} // namespace Kelmora::Backend::Control

ENGINE_TYPE_NAME(Kelmora::Backend::Control::BackendData, "Kelmora.Backend.Control.BackendData")

#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

// The JSON value of every asset file: member order is kept, so a saved file reads in the order the
// fields were described.
using Json = nlohmann::ordered_json;

} // namespace Engine

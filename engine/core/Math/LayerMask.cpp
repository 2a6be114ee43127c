/*
 * Keeps one process-wide table of layer names and translates between names, indices and masks. An
 * empty string marks an unnamed layer, and lookups, renaming and the built-in test all rely on
 * that.
 */
#include "engine/core/Math/LayerMask.h"

#include "engine/core/Exceptions.h"

#include <array>

namespace Engine {

namespace {

using NameTable = std::array<std::string, LayerMask::LayerCount>;

NameTable BuiltInNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Built on first use, so it is ready even for callers running during static initialization.
NameTable& Names() {
    static NameTable names = BuiltInNames();
    return names;
}

// Looks at a fresh built-in table, not the current names, so a user layer stays renamable after it
// is named. The index must already be in range.
bool IsBuiltIn(int layer) {
    return !BuiltInNames()[static_cast<std::size_t>(layer)].empty();
}

} // namespace

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    std::uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // The shift is unsigned so that layer 31 is well defined. "Default" and "Water" give 1
            // | 16 = 17.
            mask |= 1u << layer;
        }
    }
    return static_cast<std::int32_t>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) {
    // An empty name would otherwise match the first unnamed layer.
    if (layerName.empty()) {
        return -1;
    }
    const NameTable& names = Names();
    // If two layers share a name, the lowest index wins.
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == layerName) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        return "";
    }
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= LayerCount) {
        throw ArgumentOutOfRangeException("layer", "Layer index must be between 0 and 31.");
    }
    if (IsBuiltIn(layer)) {
        throw ArgumentException("Layer " + std::to_string(layer) +
                                " is a built-in layer and cannot be renamed.");
    }
    Names()[static_cast<std::size_t>(layer)] = std::string(name);
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

} // namespace Engine

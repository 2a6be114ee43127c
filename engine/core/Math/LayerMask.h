#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// A set of the 32 object layers as a bit mask, plus the process-wide table of layer names.
//
// The table starts with the built-in names (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"); content names the other layers with SetLayerName. The built-in names are fixed.
// The table is main-thread state like the rest of the engine.
//
//   LayerMask mask(LayerMask::GetMask("Default", "Water"));
//   if (mask.Contains(LayerMask::NameToLayer("Water"))) { ... }
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::int32_t value) : value(value) {}

    constexpr std::int32_t Value() const { return value; }
    constexpr void SetValue(std::int32_t newValue) { value = newValue; }
    // False for a layer outside 0..31.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && ((static_cast<std::uint32_t>(value) >> layer) & 1u) != 0;
    }
    constexpr bool operator==(const LayerMask&) const = default;

    // The mask of the named layers; unknown names add nothing.
    static std::int32_t GetMask(std::initializer_list<std::string_view> layerNames);
    template <typename... Names>
    static std::int32_t GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }
    // The layer's index, or -1 when no layer has that name (or the name is empty).
    static int NameToLayer(std::string_view layerName);
    // The layer's name; "" for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    // Names (or, with "", unnames) a user layer. Throws ArgumentOutOfRangeException for an index outside
    // 0..31 and ArgumentException for a built-in layer.
    static void SetLayerName(int layer, std::string_view name);
    // Back to the built-in names only.
    static void ResetLayerNames();

private:
    std::int32_t value = 0;
};

} // namespace Engine

#pragma once

// Engine::MaterialPropertyBlock: per-renderer property overrides that leave the shared material alone.
// A renderer keeps a copy of the block it was given (Renderer::SetPropertyBlock), so one block object
// can be filled and handed to many renderers.

#include "engine/core/Math/Color.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class MaterialPropertyBlock {
public:
    bool isEmpty() const { return colors_.empty() && floats_.empty(); }
    void Clear();

    bool HasProperty(int id) const { return HasColor(id) || HasFloat(id); }
    bool HasColor(int id) const;
    bool HasFloat(int id) const;

    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value);
    // (0, 0, 0, 0) when the block does not hold the colour.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    // 0 when the block does not hold the float.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;

private:
    std::vector<std::pair<int, Color>> colors_;
    std::vector<std::pair<int, float>> floats_;
};

} // namespace Engine

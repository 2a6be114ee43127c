#pragma once

// Engine::Material: a shader name with property values (colours and floats by property id) and local
// keywords. Nothing draws; the values are state for game code and tests.
//
// The material's properties are the ones its asset file lists plus the ones set on it since:
// HasProperty answers for those, the way game code asks "does this shader have _TintColor?" before
// writing it. Getters of a property the material does not have return 0 / (0, 0, 0, 0).
//
// Asset form:
//   {"type": "Engine.Material",
//    "fields": {"shader": "Game/Unit", "colors": [{"name": "_TintColor", "value": [1, 1, 1, 1]}],
//               "floats": [{"name": "_RandomPerObject", "value": 0}], "keywords": []}}
//
// Lookups scan the material's few properties by name (a material has a handful); no allocation.

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Color.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/MaterialColorProperty.h"
#include "engine/rendering/MaterialFloatProperty.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material : public ScriptableObject {
public:
    Material() = default;
    explicit Material(std::string shaderName);
    // A copy of `source`: shader, properties and keywords, and its name.
    explicit Material(const Material& source);
    Material& operator=(const Material&) = delete;

    static void Describe(TypeDescription<Material>& type);

    const std::string& shaderName() const { return shader_; }
    void SetShaderName(std::string shaderName) { shader_ = std::move(shaderName); }

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;

    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    // Copies shader, properties and keywords from `source` (the name stays).
    void CopyPropertiesFromMaterial(const Material& source);

private:
    const MaterialColorProperty* FindColor(std::string_view name) const;
    const MaterialFloatProperty* FindFloat(std::string_view name) const;

    std::string shader_;
    std::vector<MaterialColorProperty> colors_;
    std::vector<MaterialFloatProperty> floats_;
    std::vector<std::string> keywords_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Material, "Engine.Material")

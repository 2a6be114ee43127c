/*
 * Holds a shader name with lists of named colours, floats and keywords, searched linearly. Values
 * are stored under names, not ids: setters given a name obtain its id from Shader and call the id
 * setter, which maps the id back to a name, while getters given an id look up the name and search
 * with it. Reading an absent property yields a default, but writing through an unknown id throws.
 */
#include "engine/rendering/Material.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/rendering/Shader.h"

#include <algorithm>

namespace Engine {

namespace {

// An empty name is the sign of an unregistered id; throwing here keeps nameless entries out of the
// lists.
const std::string& KnownName(int id) {
    const std::string& name = Shader::PropertyName(id);
    if (name.empty())
        throw ArgumentException("Unknown shader property id " + std::to_string(id) + ".");
    return name;
}

// Overwrites in place when the name exists, so repeated sets neither add duplicates nor change the
// order.
template <class Property, class Value>
void SetProperty(std::vector<Property>& properties, std::string_view name, const Value& value) {
    for (Property& property : properties) {
        if (property.name == name) {
            property.value = value;
            return;
        }
    }
    Property added;
    added.name = std::string(name);
    added.value = value;
    properties.push_back(std::move(added));
}

} // namespace

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) {}

// The base is default-constructed rather than copied, so the name has to be carried over by hand.
Material::Material(const Material& source) : ScriptableObject() {
    SetName(source.name());
    CopyPropertiesFromMaterial(source);
}

void Material::Describe(TypeDescription<Material>& type) {
    type.Field("shader", &Material::shader_)
        .Field("colors", &Material::colors_)
        .Field("floats", &Material::floats_)
        .Field("keywords", &Material::keywords_);
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
    if (&source == this)
        return;
    shader_ = source.shader_;
    colors_ = source.colors_;
    floats_ = source.floats_;
    keywords_ = source.keywords_;
}

const MaterialColorProperty* Material::FindColor(std::string_view name) const {
    for (const MaterialColorProperty& property : colors_)
        if (property.name == name)
            return &property;
    return nullptr;
}

const MaterialFloatProperty* Material::FindFloat(std::string_view name) const {
    for (const MaterialFloatProperty& property : floats_)
        if (property.name == name)
            return &property;
    return nullptr;
}

// An unknown id answers false here, where the setters would throw.
bool Material::HasProperty(int id) const {
    const std::string& name = Shader::PropertyName(id);
    return !name.empty() && HasProperty(std::string_view(name));
}

// Colours and floats are separate lists, so one name may be present in both.
bool Material::HasProperty(std::string_view name) const {
    return !name.empty() && (FindColor(name) != nullptr || FindFloat(name) != nullptr);
}

void Material::SetColor(int id, const Color& value) {
    SetProperty(colors_, KnownName(id), value);
}

void Material::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}

Color Material::GetColor(int id) const {
    return GetColor(std::string_view(Shader::PropertyName(id)));
}

Color Material::GetColor(std::string_view name) const {
    // The empty name that stands for an unknown id skips the search and ends in the default.
    const MaterialColorProperty* property = name.empty() ? nullptr : FindColor(name);
    return property != nullptr ? property->value : Color::Clear();
}

void Material::SetFloat(int id, float value) {
    SetProperty(floats_, KnownName(id), value);
}

void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}

float Material::GetFloat(int id) const {
    return GetFloat(std::string_view(Shader::PropertyName(id)));
}

float Material::GetFloat(std::string_view name) const {
    const MaterialFloatProperty* property = name.empty() ? nullptr : FindFloat(name);
    return property != nullptr ? property->value : 0.0f;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keyword.empty())
        throw ArgumentException("A shader keyword must not be empty.");
    // Checking first keeps a keyword from being listed twice, however often it is enabled.
    if (!IsKeywordEnabled(keyword))
        keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Removes every equal entry, and does nothing when the keyword is absent.
    keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), keyword), keywords_.end());
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

} // namespace Engine

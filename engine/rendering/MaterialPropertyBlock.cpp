/*
 * Stores overrides as two unsorted lists of id and value pairs, one for colours and one for
 * floats, searched from the front. Setters go through Put, which keeps one entry per id in a list;
 * getters go through Find and turn a miss into zero. Name overloads first translate the name with
 * Shader::PropertyToID.
 */
#include "engine/rendering/MaterialPropertyBlock.h"

#include "engine/core/Exceptions.h"
#include "engine/rendering/Shader.h"

#include <string>

namespace Engine {

namespace {

// The returned pointer aims into the vector, so it is good only until the list next changes.
template <class Value>
const Value* Find(const std::vector<std::pair<int, Value>>& entries, int id) {
    for (const auto& entry : entries)
        if (entry.first == id)
            return &entry.second;
    return nullptr;
}

template <class Value>
void Put(std::vector<std::pair<int, Value>>& entries, int id, const Value& value) {
    // PropertyName is empty for an id never handed out, so an id such as 0 is refused before the
    // list is touched.
    if (Shader::PropertyName(id).empty())
        throw ArgumentException("Unknown shader property id " + std::to_string(id) + ".");
    for (auto& entry : entries) {
        if (entry.first == id) {
            entry.second = value;
            return;
        }
    }
    entries.emplace_back(id, value);
}

} // namespace

void MaterialPropertyBlock::Clear() {
    colors_.clear();
    floats_.clear();
}

bool MaterialPropertyBlock::HasColor(int id) const {
    return Find(colors_, id) != nullptr;
}

bool MaterialPropertyBlock::HasFloat(int id) const {
    return Find(floats_, id) != nullptr;
}

void MaterialPropertyBlock::SetColor(int id, const Color& value) {
    Put(colors_, id, value);
}

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}

Color MaterialPropertyBlock::GetColor(int id) const {
    const Color* found = Find(colors_, id);
    return found != nullptr ? *found : Color::Clear();
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    // PropertyToID throws on an empty name, so it is answered here; a new name is interned even by
    // this read.
    return name.empty() ? Color::Clear() : GetColor(Shader::PropertyToID(name));
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
    Put(floats_, id, value);
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}

float MaterialPropertyBlock::GetFloat(int id) const {
    const float* found = Find(floats_, id);
    return found != nullptr ? *found : 0.0f;
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return name.empty() ? 0.0f : GetFloat(Shader::PropertyToID(name));
}

} // namespace Engine

/*
 * Interns shader property names as integer ids and stores the global floats, colours and keywords.
 * The two kinds of state have separate lifetimes: the name table is only ever added to, while the
 * globals are replaced by empty ones when the runtime they were written in shuts down. Setters
 * taking a name intern it and pass the id on; getters taking a name only look it up, so reading
 * adds nothing to the table.
 */
#include "engine/rendering/Shader.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace Engine {

namespace {

// The transparent hash, paired with std::equal_to<>, lets find take a string_view without building
// a std::string. Stored keys are hashed through string_view too, so both forms agree.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Interned for the whole process: ids live in game statics across runtimes.
struct PropertyNames {
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
    std::vector<std::string> names{std::string()}; // index = id; id 0 is never handed out
};

// Built on first use, so statics in other source files can intern names during their own
// initialisation.
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

struct Globals {
    std::unordered_map<int, float> floats;
    std::unordered_map<int, Color> colors;
    std::vector<std::string> keywords;
    bool resetRegistered = false;
};

Globals& ReadGlobals() {
    static Globals globals;
    return globals;
}

// The globals for writing: the first write in a runtime arranges their reset when it ends.
Globals& WriteGlobals() {
    Globals& globals = ReadGlobals();
    if (!globals.resetRegistered && EngineRuntime::Current() != nullptr) {
        globals.resetRegistered = true;
        // The fresh Globals has resetRegistered false again, so the next runtime's first write
        // registers a new reset.
        EngineRuntime::AtShutdown([] { ReadGlobals() = Globals{}; });
    }
    return globals;
}

// Returns 0 for an unknown or empty name. The global setters refuse id 0, so a getter given it
// finds no entry and returns its default.
int FindID(std::string_view name) {
    const PropertyNames& names = Names();
    auto found = names.ids.find(name);
    return found == names.ids.end() ? 0 : found->second;
}

} // namespace

int Shader::PropertyToID(std::string_view name) {
    if (name.empty())
        throw ArgumentException("A shader property name must not be empty.");
    PropertyNames& names = Names();
    auto found = names.ids.find(name);
    if (found != names.ids.end())
        return found->second;
    // The id is the index the name is about to get: names starts with one empty entry, so the
    // first name gets 1 and the second 2. It must be taken before the append.
    const int id = static_cast<int>(names.names.size());
    names.names.emplace_back(name);
    names.ids.emplace(std::string(name), id);
    return id;
}

// Any id outside the table, negative ones included, yields the empty entry at index 0, which
// callers use as the test for an unknown id. The reference points into the vector, so interning a
// new name may invalidate it.
const std::string& Shader::PropertyName(int id) {
    const PropertyNames& names = Names();
    if (id <= 0 || static_cast<std::size_t>(id) >= names.names.size())
        return names.names[0];
    return names.names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) {
    if (PropertyName(id).empty())
        throw ArgumentException("Unknown shader property id " + std::to_string(id) + ".");
    WriteGlobals().floats[id] = value;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    SetGlobalFloat(PropertyToID(name), value);
}

float Shader::GetGlobalFloat(int id) {
    const Globals& globals = ReadGlobals();
    auto found = globals.floats.find(id);
    return found == globals.floats.end() ? 0.0f : found->second;
}

float Shader::GetGlobalFloat(std::string_view name) {
    return GetGlobalFloat(FindID(name));
}

// Floats and colours sit in separate maps, so one id can hold both without either replacing the
// other.
void Shader::SetGlobalColor(int id, const Color& value) {
    if (PropertyName(id).empty())
        throw ArgumentException("Unknown shader property id " + std::to_string(id) + ".");
    WriteGlobals().colors[id] = value;
}

void Shader::SetGlobalColor(std::string_view name, const Color& value) {
    SetGlobalColor(PropertyToID(name), value);
}

Color Shader::GetGlobalColor(int id) {
    const Globals& globals = ReadGlobals();
    auto found = globals.colors.find(id);
    return found == globals.colors.end() ? Color::Clear() : found->second;
}

Color Shader::GetGlobalColor(std::string_view name) {
    return GetGlobalColor(FindID(name));
}

void Shader::EnableKeyword(std::string_view keyword) {
    if (keyword.empty())
        throw ArgumentException("A shader keyword must not be empty.");
    // Checking first keeps the list free of duplicates, and a keyword enabled again stays at its
    // original position.
    if (IsKeywordEnabled(keyword))
        return;
    WriteGlobals().keywords.emplace_back(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    std::vector<std::string>& keywords = WriteGlobals().keywords;
    // std::remove keeps the remaining keywords in order; a keyword that is not enabled leaves the
    // list as it was.
    keywords.erase(std::remove(keywords.begin(), keywords.end(), keyword), keywords.end());
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    const std::vector<std::string>& keywords = ReadGlobals().keywords;
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

std::vector<std::string> Shader::enabledGlobalKeywords() {
    return ReadGlobals().keywords;
}

} // namespace Engine

#pragma once

// Engine::Shader: shader property ids and the values every shader sees (global floats, colours and
// keywords). Nothing draws in this engine; the globals are state that game code writes and tests read.
//
//   static const int RadiusProperty = Shader::PropertyToID("_Radius");
//   Shader::SetGlobalFloat(RadiusProperty, 130.0f);
//   Shader::EnableKeyword("_LOWQUALITY_ON");
//
// Property ids are interned names: the same name gives the same id for the whole process (game code
// keeps them in statics), ids are never 0 and never reset. Global values and keywords belong to the
// running EngineRuntime and are cleared when it ends. Main thread only.

#include "engine/core/Math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Shader {
public:
    Shader() = delete;

    // Throws ArgumentException for an empty name.
    static int PropertyToID(std::string_view name);
    // The name behind an id from PropertyToID; empty for an id never handed out.
    static const std::string& PropertyName(int id);

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value);
    // 0 when never set.
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name);

    static void SetGlobalColor(int id, const Color& value);
    static void SetGlobalColor(std::string_view name, const Color& value);
    // (0, 0, 0, 0) when never set.
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(std::string_view name);

    // Global keywords; enabling twice keeps one entry.
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    // Enabled global keywords in the order they were enabled.
    static std::vector<std::string> enabledGlobalKeywords();
};

} // namespace Engine

#pragma once

#include "engine/assets/TypeDescription.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

// A text asset: field "text". Code that tags things with text assets (categories, surfaces) compares
// them by asset name.
class TextAsset : public ScriptableObject {
public:
    static void Describe(TypeDescription<TextAsset>& type) { type.Field("text", &TextAsset::text_); }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::TextAsset, "Engine.TextAsset")

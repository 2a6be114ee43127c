#pragma once

// Engine::Texture2D: a picture asset's size and sampling, without pixels.
// Asset form: {"type": "Engine.Texture2D", "fields": {"width": 540, "height": 480, "wrapMode": "Repeat"}}
// (defaults 0 x 0, Repeat). Its name is the file name.

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/TextureWrapMode.h"

#include <string>

namespace Engine {

class Texture2D : public ScriptableObject {
public:
    Texture2D() = default;
    Texture2D(int width, int height, TextureWrapMode wrapMode = TextureWrapMode::Repeat)
        : width_(width), height_(height), wrapMode_(wrapMode) {}

    static void Describe(TypeDescription<Texture2D>& type);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

private:
    int width_ = 0;
    int height_ = 0;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Texture2D, "Engine.Texture2D")

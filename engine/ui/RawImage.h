#pragma once

// Engine::UI::RawImage: a texture shown in the interface, with the texture rectangle (uvRect, in
// texture repeats: position (0, 0) and size (1, 1) show it once). In asset files: "color",
// "raycastTarget", "texture" (an Engine.Texture2D asset by path or GUID), "uvRect".

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Rect.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine::UI {

class RawImage final : public Graphic {
public:
    RawImage() = default;

    static void Describe(TypeDescription<RawImage>& type);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& rect) { uvRect_ = rect; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::RawImage, "Engine.UI.RawImage")

#pragma once

// Engine::UI::Image: a sprite in the interface, with the fill amount that filled images (progress bars,
// timers) use. In asset files: "color", "sprite" (a sprite asset by path or GUID), "fillAmount".

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine::UI {

class Image final : public Graphic {
public:
    Image() = default;

    static void Describe(TypeDescription<Image>& type);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    // In [0, 1] (a value read from a file is clamped when read back).
    float fillAmount() const;
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Image, "Engine.UI.Image")

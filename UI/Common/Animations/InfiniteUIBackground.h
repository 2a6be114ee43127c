#pragma once

// InfiniteUIBackground: scrolls a tiled interface background endlessly. It needs a raw image on its
// object (added when missing) whose texture repeats; on start the texture rectangle is sized so that
// one texture pixel covers one interface unit, and every frame it moves by the scroll speeds (texture
// repeats per second of game time).
//
// A texture that clamps still scrolls, after a warning, but does not tile. An image without a texture,
// or with a texture of no pixels, cannot be sized: a warning is logged and the image stays as it is.
//
//   {"type": "InfiniteUIBackground", "fields": {"scrollSpeedX": 0.1, "scrollSpeedY": 0.1}}

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/RawImage.h"

class InfiniteUIBackground final : public Engine::MonoBehaviour {
public:
    static constexpr const char* ClampWarning =
        "Текстура у RawImage должна быть с Wrap Mode = Repeat, иначе анимация не будет бесконечной.";

    static void Describe(Engine::TypeDescription<InfiniteUIBackground>& type);

    void Awake() override;
    void Start() override;
    void Update() override;

    Engine::Vector2 uvOffset() const { return uvOffset_; }
    Engine::Vector2 textureScale() const { return textureScale_; }
    void SetScrollSpeed(float x, float y);

private:
    float scrollSpeedX = 0.1f;
    float scrollSpeedY = 0.1f;
    Engine::Ref<Engine::UI::RawImage> img;
    Engine::Vector2 uvOffset_{0.0f, 0.0f};
    Engine::Vector2 textureScale_{1.0f, 1.0f};
    bool scrolling_ = false;
};

ENGINE_TYPE_NAME(InfiniteUIBackground, "InfiniteUIBackground")

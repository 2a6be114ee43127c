/*
 * Moves a window over a repeating texture: the window's size is fixed once in Start and its origin
 * advances in Update. Awake makes sure the image exists before Start looks it up. Start sets the
 * scrolling flag only after every check has passed, and until then Update does nothing.
 */
#include "UI/Common/Animations/InfiniteUIBackground.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Rect.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void InfiniteUIBackground::Describe(Engine::TypeDescription<InfiniteUIBackground>& type) {
    type.Field("scrollSpeedX", &InfiniteUIBackground::scrollSpeedX)
        .Field("scrollSpeedY", &InfiniteUIBackground::scrollSpeedY);
}

void InfiniteUIBackground::Awake() {
    if (GetComponent<Engine::UI::RawImage>() == nullptr)
        gameObject().AddComponent<Engine::UI::RawImage>();
}

void InfiniteUIBackground::SetScrollSpeed(float x, float y) {
    scrollSpeedX = x;
    scrollSpeedY = y;
}

void InfiniteUIBackground::Start() {
    img = Engine::Ref<Engine::UI::RawImage>(GetComponent<Engine::UI::RawImage>());
    Engine::UI::RawImage* image = img.Get();
    const auto* rectTransform = GetComponent<Engine::UI::RectTransform>();
    if (image == nullptr || rectTransform == nullptr) {
        Engine::Debug::LogWarning("InfiniteUIBackground needs a RawImage and a RectTransform on its object; "
                                  "the background stays still.",
                                  this);
        return;
    }
    const std::shared_ptr<Engine::Texture2D>& texture = image->texture();
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        Engine::Debug::LogWarning("InfiniteUIBackground: the RawImage has no texture with pixels to tile; "
                                  "the background stays still.",
                                  this);
        return;
    }
    if (texture->wrapMode() != Engine::TextureWrapMode::Repeat)
        Engine::Debug::LogWarning(ClampWarning, this);
    const Engine::Rect rect = rectTransform->rect();
    // The scale counts texture repeats across the rectangle: 512 units over a 128-pixel texture
    // give 4. It is worked out only here, so a later change of size or texture does not alter it.
    textureScale_ = Engine::Vector2(rect.width / static_cast<float>(texture->width()),
                                    rect.height / static_cast<float>(texture->height()));
    image->SetUvRect(Engine::Rect(Engine::Vector2(0.0f, 0.0f), textureScale_));
    scrolling_ = true;
}

void InfiniteUIBackground::Update() {
    Engine::UI::RawImage* image = img.Get();
    if (!scrolling_ || image == nullptr)
        return;
    const float delta = Engine::Time::deltaTime();
    // Multiplying by the frame's duration keeps the speed independent of the frame rate. At 0.1
    // repeats per second a 0.02 s frame adds 0.002, and one whole repeat takes 10 seconds.
    uvOffset_ = Engine::Vector2(uvOffset_.x + scrollSpeedX * delta, uvOffset_.y + scrollSpeedY * delta);
    image->SetUvRect(Engine::Rect(uvOffset_, textureScale_));
}

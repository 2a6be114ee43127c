#include "engine/ui/Image.h"

#include "engine/assets/TypeDescription.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

float Clamp01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void Image::Describe(TypeDescription<Image>& type) {
    type.Base<Graphic>().Field("sprite", &Image::sprite_).Field("fillAmount", &Image::fillAmount_);
}

float Image::fillAmount() const {
    return Clamp01(fillAmount_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Clamp01(amount);
}

} // namespace Engine::UI

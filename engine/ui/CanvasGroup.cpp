#include "engine/ui/CanvasGroup.h"

#include "engine/assets/TypeDescription.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

float Clamp01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void CanvasGroup::Describe(TypeDescription<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

float CanvasGroup::alpha() const {
    return Clamp01(alpha_);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Clamp01(alpha);
}

} // namespace Engine::UI

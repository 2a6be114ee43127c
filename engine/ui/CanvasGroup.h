#pragma once

// Engine::UI::CanvasGroup: alpha and input flags for an interface subtree. Held as state; in asset files
// "alpha" (clamped to [0, 1] when read), "interactable", "blocksRaycasts".

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"

namespace Engine::UI {

class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() = default;

    static void Describe(TypeDescription<CanvasGroup>& type);

    float alpha() const;
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::CanvasGroup, "Engine.UI.CanvasGroup")

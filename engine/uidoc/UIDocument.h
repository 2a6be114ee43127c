#pragma once

// Engine::UIElements::UIDocument: a scene component that shows a document template. Its root element
// (rootVisualElement) holds a tree made from "visualTreeAsset" when first asked for; while the
// component is enabled the root sits in a panel of its own, screen-sized. Disabling takes the root
// out of the panel; the tree is kept.
//
//   {"type": "Engine.UIElements.UIDocument", "id": 5, "fields": {"visualTreeAsset": "Dravik/Hud.uidoc.json"}}

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/uidoc/Panel.h"
#include "engine/uidoc/VisualTreeAsset.h"

#include <memory>

namespace Engine::UIElements {

class UIDocument final : public MonoBehaviour {
public:
    static void Describe(TypeDescription<UIDocument>& type);

    const std::shared_ptr<VisualTreeAsset>& visualTreeAsset() const { return visualTreeAsset_; }
    void SetVisualTreeAsset(std::shared_ptr<VisualTreeAsset> asset) { visualTreeAsset_ = std::move(asset); }

    const std::shared_ptr<VisualElement>& rootVisualElement();
    // Null while the component is disabled.
    Panel* panel() const { return panel_.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<VisualTreeAsset> visualTreeAsset_;
    std::shared_ptr<VisualElement> root_;
    std::unique_ptr<Panel> panel_;
};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::UIDocument, "Engine.UIElements.UIDocument")

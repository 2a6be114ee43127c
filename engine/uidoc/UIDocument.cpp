/*
 * Builds the root element on first use and puts it into a panel that lasts from OnEnable to
 * OnDisable.
 */
#include "engine/uidoc/UIDocument.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UIElements {

void UIDocument::Describe(TypeDescription<UIDocument>& type) {
    type.Field("visualTreeAsset", &UIDocument::visualTreeAsset_);
}

const std::shared_ptr<VisualElement>& UIDocument::rootVisualElement() {
    // Built once: an asset set after the first call does not change this tree.
    if (!root_) {
        root_ = std::make_shared<VisualElement>();
        root_->SetName(gameObject().name() + "-container");
        root_->style().flexGrow = 1.0f;
        if (visualTreeAsset_)
            visualTreeAsset_->CloneTree(*root_);
    }
    return root_;
}

void UIDocument::OnEnable() {
    panel_ = std::make_unique<Panel>();
    panel_->visualTree().Add(rootVisualElement());
}

void UIDocument::OnDisable() {
    // Removing the root clears the plain panel pointers in its tree, so it comes before the panel
    // is destroyed.
    if (root_)
        root_->RemoveFromHierarchy();
    panel_.reset();
}

} // namespace Engine::UIElements

#pragma once

// Engine::UIElements::VisualTreeAsset: a document template. Each Instantiate makes a new element tree.
//
//   {"type": "Engine.UIElements.VisualTreeAsset",
//    "fields": {"elements": [{"type": "Label", "name": "title", "text": "Storage"}, ...]}}
//
// Elements are described in UxmlElementData.h. An attribute the element's type does not understand is
// logged as a warning when the tree is made, naming the asset.

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "engine/uidoc/UxmlElementData.h"

#include <memory>
#include <vector>

namespace Engine::UIElements {

class VisualElement;

class VisualTreeAsset final : public ScriptableObject {
public:
    VisualTreeAsset() = default;
    explicit VisualTreeAsset(std::vector<UxmlElementData> elements) : elements_(std::move(elements)) {}

    static void Describe(TypeDescription<VisualTreeAsset>& type);

    const std::vector<UxmlElementData>& elements() const { return elements_; }

    // A new container element holding a new tree of the template's elements.
    std::shared_ptr<VisualElement> Instantiate() const;
    // Adds a new tree of the template's elements to `target`.
    void CloneTree(VisualElement& target) const;

private:
    std::shared_ptr<VisualElement> Build(const UxmlElementData& data) const;

    std::vector<UxmlElementData> elements_;
};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::VisualTreeAsset, "Engine.UIElements.VisualTreeAsset")

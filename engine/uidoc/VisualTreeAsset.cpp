/*
 * Turns the stored descriptions into live elements. CloneTree builds each top element with its
 * whole subtree and adds it to the target, and Instantiate does the same with a new container. The
 * descriptions are only read, so one asset can give many trees.
 */
#include "engine/uidoc/VisualTreeAsset.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/uidoc/ElementFactory.h"
#include "engine/uidoc/VisualElement.h"

namespace Engine::UIElements {

void VisualTreeAsset::Describe(TypeDescription<VisualTreeAsset>& type) {
    type.Field("elements", &VisualTreeAsset::elements_);
}

std::shared_ptr<VisualElement> VisualTreeAsset::Instantiate() const {
    auto container = std::make_shared<VisualElement>();
    container->SetName(name());
    CloneTree(*container);
    return container;
}

void VisualTreeAsset::CloneTree(VisualElement& target) const {
    for (const UxmlElementData& data : elements_)
        target.Add(Build(data));
}

std::shared_ptr<VisualElement> VisualTreeAsset::Build(const UxmlElementData& data) const {
    std::shared_ptr<VisualElement> element = ElementFactory::New(data.type);
    element->SetName(data.name);
    for (const std::string& className : data.classes)
        element->AddToClassList(className);
    data.style.ApplyTo(element->style());
    auto apply = [&](const std::string& attribute, const std::string& value) {
        // A refused attribute costs only a warning; the element and its other attributes are still
        // made.
        if (!element->SetAttribute(attribute, value))
            Debug::LogWarning("Document '" + name() + "': element '" + data.name + "' (" + data.type +
                              ") does not take the attribute " + attribute + "=\"" + value + "\"");
    };
    // Applied before the list, so a "text" entry among the attributes replaces it.
    if (data.text)
        apply("text", *data.text);
    for (const auto& [attribute, value] : data.attributes)
        apply(attribute, value);
    for (const UxmlElementData& child : data.children)
        element->Add(Build(child));
    return element;
}

} // namespace Engine::UIElements

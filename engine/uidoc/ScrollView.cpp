/*
 * Builds the container that receives the view's children and keeps a plain pointer to it for
 * contentContainer.
 */
#include "engine/uidoc/ScrollView.h"

namespace Engine::UIElements {

ScrollView::ScrollView() {
    auto content = std::make_shared<VisualElement>();
    content->SetName(std::string(contentName));
    content_ = content.get();
    AddPart(std::move(content));
}

} // namespace Engine::UIElements

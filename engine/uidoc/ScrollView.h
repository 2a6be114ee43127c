#pragma once

#include "engine/core/TypeName.h"
#include "engine/uidoc/VisualElement.h"

#include <string_view>

namespace Engine::UIElements {

// A scrolling page: children added to it go into its content container (named contentName).
class ScrollView final : public VisualElement {
public:
    static constexpr std::string_view contentName = "scroll-content";

    ScrollView();
    VisualElement& contentContainer() override { return *content_; }

private:
    VisualElement* content_ = nullptr;
};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::ScrollView, "Engine.UIElements.ScrollView")

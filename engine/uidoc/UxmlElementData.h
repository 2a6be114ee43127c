#pragma once

// Engine::UIElements::UxmlElementData: one element of a document template, as a designer writes it:
//
//   {"type": "Button", "name": "close-button", "classes": ["console-button"], "text": "Close",
//    "attributes": {"show-time": 0.5},
//    "style": {"display": "none", "flexGrow": 1, "flexShrink": 0, "marginTop": 8},
//    "children": [ ... ]}
//
// "type" is a built-in element type (VisualElement, Label, Button, Toggle, Slider, SliderInt,
// EnumField, ScrollView) or the full class name of a registered custom element
// ("Kelmora.Dravik.Elements.MessagePopup"); it defaults to VisualElement. Attribute values may be
// texts, numbers or booleans; they reach the element as texts. Every member but "type" may be left out.

#include "engine/assets/FieldCodec.h"
#include "engine/uidoc/ElementStyle.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::UIElements {

struct UxmlStyle {
    std::optional<DisplayStyle> display;
    std::optional<float> flexGrow;
    std::optional<float> flexShrink;
    std::optional<float> marginLeft;
    std::optional<float> marginTop;
    std::optional<float> marginRight;
    std::optional<float> marginBottom;

    void ApplyTo(ElementStyle& style) const;
};

struct UxmlElementData {
    std::string type = "VisualElement";
    std::string name;
    std::vector<std::string> classes;
    std::optional<std::string> text;
    std::vector<std::pair<std::string, std::string>> attributes;
    UxmlStyle style;
    std::vector<UxmlElementData> children;
};

} // namespace Engine::UIElements

namespace Engine {

template <>
struct FieldCodec<UIElements::UxmlElementData> {
    static void Read(const Json& value, UIElements::UxmlElementData& field, AssetReader& reader);
    static Json Write(const UIElements::UxmlElementData& field, AssetWriter& writer);
};

} // namespace Engine

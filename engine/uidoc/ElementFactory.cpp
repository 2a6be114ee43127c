/*
 * Creates elements from type names through one table of constructor functions. The table starts
 * with the built-in types, and Register adds to it or replaces entries, so a custom type must be
 * registered before New is asked for it.
 */
#include "engine/uidoc/ElementFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/EnumField.h"
#include "engine/uidoc/Label.h"
#include "engine/uidoc/ScrollView.h"
#include "engine/uidoc/Slider.h"
#include "engine/uidoc/SliderInt.h"
#include "engine/uidoc/Toggle.h"

#include <map>

namespace Engine::UIElements {

namespace {

template <class T>
ElementFactory::Create Make() {
    // The lambda returns a shared_ptr<T>, which std::function converts to the base pointer that
    // Create promises.
    return [] { return std::make_shared<T>(); };
}

// The transparent comparator std::less<> lets find take a string_view without building a
// std::string for each lookup.
std::map<std::string, ElementFactory::Create, std::less<>>& Types() {
    // Filled on the first call from any method, so registering "Label" later replaces the built-in
    // entry rather than being overwritten by it.
    static std::map<std::string, ElementFactory::Create, std::less<>> types = {
        {"VisualElement", Make<VisualElement>()}, {"Label", Make<Label>()},
        {"Button", Make<Button>()},               {"Toggle", Make<Toggle>()},
        {"Slider", Make<Slider>()},               {"SliderInt", Make<SliderInt>()},
        {"EnumField", Make<EnumField>()},         {"ScrollView", Make<ScrollView>()},
    };
    return types;
}

} // namespace

void ElementFactory::Register(std::string typeName, Create create) {
    Types()[std::move(typeName)] = std::move(create);
}

bool ElementFactory::IsKnown(std::string_view typeName) {
    return Types().find(typeName) != Types().end();
}

std::shared_ptr<VisualElement> ElementFactory::New(std::string_view typeName) {
    const auto found = Types().find(typeName);
    if (found == Types().end())
        throw ArgumentException("Unknown element type '" + std::string(typeName) + "'.");
    // Each call runs the constructor function again; nothing is cached here.
    return found->second();
}

} // namespace Engine::UIElements

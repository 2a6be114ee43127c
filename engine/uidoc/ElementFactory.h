#pragma once

// Engine::UIElements::ElementFactory: element type names to constructors, for document templates. The
// built-in types are always known; a custom element registers under its full class name before the
// documents that use it load:
//
//   ElementFactory::Register<MessagePopup>();     // "Kelmora.Dravik.Elements.MessagePopup"
//
// Process-wide; registering a name again replaces its constructor. Main thread only.

#include "engine/core/TypeName.h"
#include "engine/uidoc/VisualElement.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::UIElements {

class ElementFactory {
public:
    using Create = std::function<std::shared_ptr<VisualElement>()>;

    static void Register(std::string typeName, Create create);
    template <class T>
    static void Register() {
        Register(std::string(FullTypeName<T>()), [] { return std::make_shared<T>(); });
    }

    static bool IsKnown(std::string_view typeName);
    // ArgumentException for an unknown type name.
    static std::shared_ptr<VisualElement> New(std::string_view typeName);
};

} // namespace Engine::UIElements

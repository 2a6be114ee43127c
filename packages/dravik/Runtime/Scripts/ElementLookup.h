#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/TypeName.h"
#include "engine/uidoc/VisualElement.h"

#include <string>
#include <string_view>

namespace Kelmora::Dravik {

// Finds the console's elements by name. A document that lacks one is a content fault:
// InvalidOperationException naming the element, its type and the tree searched.
class ElementLookup {
public:
    template <class T>
    static T& Require(Engine::UIElements::VisualElement& root, std::string_view name) {
        T* element = root.Q<T>(name);
        if (element == nullptr)
            throw Engine::InvalidOperationException("The console document '" + root.name() + "' has no " +
                                                    std::string(Engine::TypeName<T>()) + " named '" +
                                                    std::string(name) + "'.");
        return *element;
    }
};

} // namespace Kelmora::Dravik

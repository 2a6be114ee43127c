#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

#include <string>
#include <type_traits>

namespace Kelmora::AddressableAssets::Requests {

// The full name of a result type: an asset held by pointer goes by the asset's own name, an asset of any
// type by "Engine.Object", a hidden result by "System.Object".
template <class T>
std::string ResultTypeNameOf() {
    if constexpr (requires { typename T::element_type; }) {
        using Element = std::remove_cv_t<typename T::element_type>;
        if constexpr (std::is_void_v<Element>)
            return "System.Object";
        else if constexpr (std::is_same_v<Element, Engine::Object>)
            return "Engine.Object";
        else
            return std::string(Engine::FullTypeName<typename T::element_type>());
    } else if constexpr (std::is_pointer_v<T>) {
        return std::string(Engine::FullTypeName<std::remove_pointer_t<T>>());
    } else {
        return std::string(Engine::FullTypeName<T>());
    }
}

} // namespace Kelmora::AddressableAssets::Requests

#pragma once

// Engine::UIElements::ConverterGroups: the global converters data binding uses when a source property
// and an element property are of different kinds (a bool source driving an element's display, say).
//
//   ConverterGroups::RegisterGlobalConverter<bool, DisplayStyle>(
//       [](const bool& on) { return on ? DisplayStyle::Flex : DisplayStyle::None; });
//
// Registering a converter for a pair that has one replaces it. The registry is process-wide (the
// platform registers its converters once, when the engine starts). Main thread only.

#include "engine/uidoc/BindingValue.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace Engine::UIElements {

class ConverterGroups {
public:
    using Converter = std::function<BindingValue(const BindingValue&)>;

    template <class From, class To>
    static void RegisterGlobalConverter(std::function<To(const From&)> convert) {
        Register(IndexOf<From>(), IndexOf<To>(), [convert = std::move(convert)](const BindingValue& value) {
            return BindingValue(convert(std::get<From>(value)));
        });
    }

    template <class From, class To>
    static bool HasGlobalConverter() {
        return Find(IndexOf<From>(), IndexOf<To>()) != nullptr;
    }

    // The value as the kind at `targetIndex`: unchanged when it is of that kind already, else through
    // a registered global converter, else int and float into each other. InvalidCastException when
    // none applies.
    static BindingValue Convert(const BindingValue& value, std::size_t targetIndex);

    // Forgets every registered converter (tests).
    static void ClearGlobalConverters();

    template <class T>
    static constexpr std::size_t IndexOf() {
        return IndexIn<T>(std::make_index_sequence<std::variant_size_v<BindingValue>>());
    }

private:
    template <class T, std::size_t... I>
    static constexpr std::size_t IndexIn(std::index_sequence<I...>) {
        std::size_t found = std::variant_size_v<BindingValue>;
        ((std::is_same_v<T, std::variant_alternative_t<I, BindingValue>> ? (found = I) : 0), ...);
        return found;
    }

    static void Register(std::size_t from, std::size_t to, Converter converter);
    static const Converter* Find(std::size_t from, std::size_t to);
};

} // namespace Engine::UIElements

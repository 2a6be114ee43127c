/*
 * Converts binding values between kinds through a process-wide table keyed by the source and
 * target variant indexes. Convert tries identity first, then the table, then the built-in int and
 * float rules, and throws when nothing fits.
 */
#include "engine/uidoc/ConverterGroups.h"

#include "engine/core/Exceptions.h"

#include <cmath>
#include <map>
#include <string>

namespace Engine::UIElements {

namespace {

std::map<std::pair<std::size_t, std::size_t>, ConverterGroups::Converter>& Registry() {
    // Built on first use, so a registration made during static initialization finds a constructed
    // map.
    static std::map<std::pair<std::size_t, std::size_t>, ConverterGroups::Converter> converters;
    return converters;
}

} // namespace

void ConverterGroups::Register(std::size_t from, std::size_t to, Converter converter) {
    Registry()[{from, to}] = std::move(converter);
}

// The pointer refers to the map's own entry: adding other pairs leaves it valid,
// ClearGlobalConverters does not.
const ConverterGroups::Converter* ConverterGroups::Find(std::size_t from, std::size_t to) {
    const auto found = Registry().find({from, to});
    return found == Registry().end() ? nullptr : &found->second;
}

void ConverterGroups::ClearGlobalConverters() {
    Registry().clear();
}

BindingValue ConverterGroups::Convert(const BindingValue& value, std::size_t targetIndex) {
    if (value.index() == targetIndex)
        return value;
    // Looked up before the built-in rules, so a registered int or float converter overrides them.
    if (const Converter* converter = Find(value.index(), targetIndex))
        return (*converter)(value);
    if (targetIndex == IndexOf<float>() && std::holds_alternative<int>(value))
        return BindingValue(static_cast<float>(std::get<int>(value)));
    if (targetIndex == IndexOf<int>() && std::holds_alternative<float>(value)) {
        const float number = std::get<float>(value);
        // lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. NaN and infinity
        // have no int value and fall through to the exception.
        if (std::isfinite(number))
            return BindingValue(static_cast<int>(std::lround(number)));
    }
    throw InvalidCastException(std::string("No converter from ") + KindName(value.index()) + " to " +
                               KindName(targetIndex) + ".");
}

} // namespace Engine::UIElements

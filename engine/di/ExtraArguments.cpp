/*
 * Matches a construction's extra values to its parameters by type, with one used flag per value,
 * so the check for leftovers is meaningful only after every parameter has made its take.
 */
#include "engine/di/ExtraArguments.h"

#include "engine/di/InjectionException.h"
#include "engine/di/ResolveChain.h"

namespace Engine::DI {

void ExtraArguments::Add(Argument argument) {
    arguments_.push_back(std::move(argument));
    used_.push_back(false);
}

std::shared_ptr<const void> ExtraArguments::TakeRaw(TypeId target) {
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        if (used_[i] || !(arguments_[i].type == target))
            continue;
        // Arguments of one type are handed out in the order added: of two ints 3 and 5, the first
        // take gets 3, the second 5.
        used_[i] = true;
        return arguments_[i].value;
    }
    // Conversions wait for a second pass so that an earlier convertible argument can't displace a
    // later exact match.
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        if (used_[i])
            continue;
        for (const Conversion& conversion : arguments_[i].conversions) {
            if (conversion.target == target) {
                used_[i] = true;
                return conversion.convert(arguments_[i].value.get());
            }
        }
    }
    return nullptr;
}

void ExtraArguments::ThrowIfAnyUnused(std::string_view target) const {
    std::string unused;
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        if (used_[i])
            continue;
        if (!unused.empty())
            unused += ", ";
        unused += "'" + std::string(arguments_[i].type.Name()) + "'";
    }
    if (!unused.empty())
        throw InjectionException("No parameter of '" + std::string(target) + "' takes the argument(s) " +
                                 unused + ResolveChain::WhileBuilding() + ".");
}

} // namespace Engine::DI

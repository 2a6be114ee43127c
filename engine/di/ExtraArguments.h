#pragma once

#include "engine/di/TypeId.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::DI {

// Values given to one construction besides what the container resolves (WithArguments, factory
// parameters, the decorated object of a decorator, Install<T>(args...)). A parameter takes the first
// unused argument of its exact type, or one that was prepared to convert to it; every argument must
// be taken, or the construction fails.
class ExtraArguments {
public:
    struct Conversion {
        TypeId target;
        std::function<std::shared_ptr<const void>(const void*)> convert;
    };
    struct Argument {
        TypeId type;
        std::shared_ptr<const void> value;
        std::vector<Conversion> conversions;
    };

    void Add(Argument argument);
    bool Empty() const { return arguments_.empty(); }
    std::size_t Size() const { return arguments_.size(); }

    template <class P>
    std::optional<P> Take();

    // Throws InjectionException naming the unused argument types and `target`.
    void ThrowIfAnyUnused(std::string_view target) const;

private:
    // The value, converted when needed, of the first unused argument usable as `target`; marks it used.
    std::shared_ptr<const void> TakeRaw(TypeId target);

    std::vector<Argument> arguments_;
    std::vector<bool> used_;
};

template <class P>
std::optional<P> ExtraArguments::Take() {
    if constexpr (std::is_reference_v<P> || !std::is_copy_constructible_v<P>) {
        return std::nullopt;
    } else {
        if (arguments_.empty())
            return std::nullopt;
        std::shared_ptr<const void> value = TakeRaw(TypeIdOf<P>());
        if (!value)
            return std::nullopt;
        return *static_cast<const P*>(value.get());
    }
}

} // namespace Engine::DI

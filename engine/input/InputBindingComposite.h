#pragma once

#include "engine/input/InputBindingCompositeContext.h"

#include <any>

namespace Engine {

// A composite binding ("isComposite": true, its "path" the composite's registered name): folds the
// values of its part bindings into one value. Registered by name with
// InputSystem::RegisterBindingComposite<T>(name), where T lists its part names in index order in a
// static `PartNames()`; each composite binding gets an instance of its own.
class InputBindingComposite {
public:
    virtual ~InputBindingComposite() = default;
    virtual std::any ReadValue(const InputBindingCompositeContext& context) = 0;
};

} // namespace Engine

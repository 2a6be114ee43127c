#pragma once

#include "engine/input/InputBindingComposite.h"

#include <string>
#include <vector>

namespace Kelmora::InputSystem::InputData {

// The composite registered as "PointerInput": five parts, in index order "pointerId" (an integer
// control), "isContact" (a button), "rawPosition", "normalizedPosition" and "normalizedDeltaPosition"
// (two floats each, with their bindings' processors), read into one PointerInput.
class PointerInputComposite final : public Engine::InputBindingComposite {
public:
    enum Part { pointerId, isContact, rawPosition, normalizedPosition, normalizedDeltaPosition };
    static std::vector<std::string> PartNames() {
        return {"pointerId", "isContact", "rawPosition", "normalizedPosition", "normalizedDeltaPosition"};
    }

    std::any ReadValue(const Engine::InputBindingCompositeContext& context) override;
};

} // namespace Kelmora::InputSystem::InputData

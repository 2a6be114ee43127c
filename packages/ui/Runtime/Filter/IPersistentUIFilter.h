#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace Kelmora::UI::Filter {

// Objects whose hits pass every lock of the filter, kept across unlocks.
class IPersistentUIFilter {
public:
    virtual ~IPersistentUIFilter() = default;
    virtual void AddAllowedObject(Engine::GameObject& obj) = 0;
    virtual void RemoveAllowedObject(Engine::GameObject& obj) = 0;
};

} // namespace Kelmora::UI::Filter

ENGINE_TYPE_NAME(Kelmora::UI::Filter::IPersistentUIFilter, "Kelmora.UI.Filter.IPersistentUIFilter")

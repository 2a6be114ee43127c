#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "packages/common/Runtime/Lockable/ILockable.h"

namespace Kelmora::UI::Filter {

// The interface input filter: while locked, only hits on allowed objects reach the interface.
class IUIFilter : public Kelmora::Common::Lockable::ILockable {
public:
    // The object and every descendant pass while locked, until the next unlock.
    virtual void AddAllowedObject(Engine::GameObject& obj) = 0;
    // Takes one occurrence of the object and of each descendant off the allowed list.
    virtual void RemoveAllowedObject(Engine::GameObject& obj) = 0;
    virtual void ClearAllowedObjects() = 0;
    // When set, no hit is removed.
    virtual void AllowInteractiveObjects(bool value) = 0;
};

} // namespace Kelmora::UI::Filter

ENGINE_TYPE_NAME(Kelmora::UI::Filter::IUIFilter, "Kelmora.UI.Filter.IUIFilter")

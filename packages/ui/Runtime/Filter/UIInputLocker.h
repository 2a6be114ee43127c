#pragma once

// Kelmora::UI::Filter::UIInputLocker: the counted interface input lock over the filter. The first held
// lock locks the filter; releasing the last unlocks it (DoorKeeper's counting).

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/common/Runtime/Lockable/IInputLocker.h"
#include "packages/ui/Runtime/Filter/IUIFilter.h"

#include <memory>

namespace Kelmora::UI::Filter {

class UIInputLocker final : public Kelmora::Common::Lockable::IInputLocker {
public:
    using Interfaces = Engine::DI::Interfaces<Kelmora::Common::Lockable::IInputLocker>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::Common::Lockable::DoorKeeper>, IUIFilter*>;

    // Throws ArgumentNullException for a null door keeper or filter.
    UIInputLocker(std::shared_ptr<Kelmora::Common::Lockable::DoorKeeper> doorKeeper, IUIFilter* uiFilter);

    [[nodiscard]] std::unique_ptr<Engine::IDisposable> LockInput() override;

private:
    std::shared_ptr<Kelmora::Common::Lockable::DoorKeeper> doorKeeper;
    IUIFilter* uiFilter;
};

} // namespace Kelmora::UI::Filter

ENGINE_TYPE_NAME(Kelmora::UI::Filter::UIInputLocker, "Kelmora.UI.Filter.UIInputLocker")

/*
 * Hands out input locks, each LockInput() call asking the shared door keeper for a hold on the one
 * filter.
 */
#include "packages/ui/Runtime/Filter/UIInputLocker.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::UI::Filter {

UIInputLocker::UIInputLocker(std::shared_ptr<Kelmora::Common::Lockable::DoorKeeper> doorKeeper, IUIFilter* uiFilter)
    : doorKeeper(std::move(doorKeeper)), uiFilter(uiFilter) {
    if (!this->doorKeeper)
        throw Engine::ArgumentNullException("doorKeeper");
    // The filter is a raw pointer that is not owned here, so it must outlive this locker.
    if (this->uiFilter == nullptr)
        throw Engine::ArgumentNullException("uiFilter");
}

std::unique_ptr<Engine::IDisposable> UIInputLocker::LockInput() {
    return doorKeeper->Lock(*uiFilter);
}

} // namespace Kelmora::UI::Filter

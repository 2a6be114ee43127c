/*
 * Ties one count in the controller to the lifetime of a guard object.
 */
#include "Scripts/Loading/LoadingProgressDisposableGuard.h"

#include "Scripts/Loading/LoadingUIController.h"

namespace Game::Loading {

LoadingProgressDisposableGuard::LoadingProgressDisposableGuard(
    std::shared_ptr<LoadingUIController> controller)
    : controller(std::move(controller)) {}

LoadingProgressDisposableGuard&
LoadingProgressDisposableGuard::operator=(LoadingProgressDisposableGuard&& other) noexcept {
    if (this != &other) {
        // The hold this guard already has is released first; overwriting the pointer alone would
        // leave the screen's count too high.
        Dispose();
        controller = std::move(other.controller);
    }
    return *this;
}

void LoadingProgressDisposableGuard::Dispose() {
    // Emptying the member before the release makes a repeated Dispose find nothing.
    if (std::shared_ptr<LoadingUIController> held = std::exchange(controller, nullptr))
        held->ReleaseGuard();
}

} // namespace Game::Loading

#pragma once

#include "engine/core/IDisposable.h"

#include <memory>

namespace Game::Loading {

class LoadingUIController;

// One hold on the loading screen (LoadingUIController::ShowLoadingScreen). The first Dispose (or the
// destructor) releases it; later calls do nothing. Move-only.
class LoadingProgressDisposableGuard final : public Engine::IDisposable {
public:
    LoadingProgressDisposableGuard() = default;
    explicit LoadingProgressDisposableGuard(std::shared_ptr<LoadingUIController> controller);
    LoadingProgressDisposableGuard(LoadingProgressDisposableGuard&& other) noexcept = default;
    LoadingProgressDisposableGuard& operator=(LoadingProgressDisposableGuard&& other) noexcept;
    LoadingProgressDisposableGuard(const LoadingProgressDisposableGuard&) = delete;
    LoadingProgressDisposableGuard& operator=(const LoadingProgressDisposableGuard&) = delete;
    ~LoadingProgressDisposableGuard() override { Dispose(); }

    bool IsHeld() const { return controller != nullptr; }
    void Dispose() override;

private:
    std::shared_ptr<LoadingUIController> controller;
};

} // namespace Game::Loading

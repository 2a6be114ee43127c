#pragma once

// The backend mode switch. Initialize (the start-up hook of its container, which must run before the
// first request) applies a stored mode without writing it again; a stored file that cannot be read is
// logged and the asset's mode kept. SetBackendMode changes the asset's mode for this run and, with
// `write`, stores it; asking for the active mode does nothing.

#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/backend/Runtime/Control/BackendData.h"
#include "packages/backend/Runtime/Control/IBackendApiControl.h"
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"
#include "packages/logger/IClientLogger.h"

#include <memory>
#include <optional>

namespace Kelmora::Backend::Control {

class BackendApiControl final : public IBackendApiControl, public Engine::DI::IInitializable {
public:
    using Storage = Common::Storage::PersistentStorage<BackendData>;
    using Interfaces = Engine::DI::Interfaces<IBackendApiControl>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Settings::BackendApiSettings>, std::shared_ptr<Storage>,
                                      std::shared_ptr<Logger::IClientLogger>>;

    BackendApiControl(std::shared_ptr<Settings::BackendApiSettings> settings, std::shared_ptr<Storage> storage,
                      std::shared_ptr<Logger::IClientLogger> logger);

    void Initialize() override;

    Settings::LoadingMode BackendMode() const override { return settings->loadingMode; }
    void SetBackendMode(Settings::LoadingMode mode, bool write) override;

private:
    std::shared_ptr<Settings::BackendApiSettings> settings;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<Logger::IClientLogger> logger;
    std::optional<BackendData> data;
};

} // namespace Kelmora::Backend::Control

ENGINE_TYPE_NAME(Kelmora::Backend::Control::BackendApiControl, "Kelmora.Backend.Control.BackendApiControl")

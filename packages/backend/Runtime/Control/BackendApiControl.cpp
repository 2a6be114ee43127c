#include "packages/backend/Runtime/Control/BackendApiControl.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include <exception>

namespace Kelmora::Backend::Control {

BackendApiControl::BackendApiControl(std::shared_ptr<Settings::BackendApiSettings> settings,
                                     std::shared_ptr<Storage> storage, std::shared_ptr<Logger::IClientLogger> logger)
    : settings(std::move(settings)), storage(std::move(storage)), logger(std::move(logger)) {
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
    if (!this->storage)
        throw Engine::ArgumentNullException("storage");
    if (!this->logger)
        throw Engine::ArgumentNullException("logger");
}

void BackendApiControl::Initialize() {
    try {
        data = storage->LoadData();
    } catch (const std::exception& error) {
        // A damaged override must not keep the game from starting: the asset's mode stays.
        Engine::Debug::LogException(error);
        return;
    }
    if (data)
        SetBackendMode(data->mode, false);
}

void BackendApiControl::SetBackendMode(Settings::LoadingMode mode, bool write) {
    if (mode == settings->loadingMode)
        return;
    logger->Log(Engine::Format("Backend Mode will be changed from: {0} to: {1} with persistent overwrite: {2}",
                               settings->loadingMode, mode, write));
    settings->SetBackendMode(mode);
    if (!write)
        return;
    if (!data)
        data.emplace();
    data->mode = mode;
    storage->SaveData(*data);
}

} // namespace Kelmora::Backend::Control

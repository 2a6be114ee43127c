#include "packages/addressable-assets/Runtime/Requests/UpdateCatalogsRequest.h"

#include "engine/content/ContentSystem.h"
#include "packages/addressable-assets/Runtime/Logging/IAddressableLogger.h"
#include "packages/addressable-assets/Runtime/Requests/ContentHandles.h"

namespace Kelmora::AddressableAssets::Requests {

namespace {

std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids)
        text += (text.empty() ? "" : ", ") + id;
    return text;
}

} // namespace

UpdateCatalogsRequest::UpdateCatalogsRequest(std::shared_ptr<Logging::IAddressableLogger> logger)
    : logger(std::move(logger)) {}

void UpdateCatalogsRequest::Log(const std::string& message) const {
    if (logger)
        logger->Log(message);
}

Engine::Task<bool> UpdateCatalogsRequest::SendAsync(Engine::CancellationToken token) {
    using Engine::Content::ContentSystem;
    Log("Получение обновления каталогов");
    catalogHandler = ContentSystem::CheckForCatalogUpdates(false);
    std::vector<std::string> ids = co_await catalogHandler.ToTask(token);
    if (ids.empty()) {
        Log("Каталоги актуальны");
        co_return true;
    }
    Log("Найдено обновление для каталогов с id: " + Joined(ids));
    updateCatalogsHandler = ContentSystem::UpdateCatalogs(ids, true, false);
    co_await updateCatalogsHandler.ToTask(token);
    Engine::Content::ContentHandle cleaning = ContentSystem::CleanBundleCache(false);
    try {
        co_await cleaning.ToTask(token);
    } catch (...) {
        ContentHandles::ReleaseIfValid(cleaning);
        throw;
    }
    ContentHandles::ReleaseIfValid(cleaning);
    Log("Каталоги обновлены");
    co_return true;
}

Engine::Task<void> UpdateCatalogsRequest::ClearAsync(Engine::CancellationToken token) {
    if (!catalogHandler.IsValid())
        return ContentHandles::WaitWhileValid({}, std::move(token));
    catalogHandler.Release();
    ContentHandles::ReleaseIfValid(updateCatalogsHandler);
    return ContentHandles::WaitWhileValid({catalogHandler, updateCatalogsHandler}, std::move(token));
}

void UpdateCatalogsRequest::Dispose() {
    if (!catalogHandler.IsValid())
        return;
    catalogHandler.Release();
    ContentHandles::ReleaseIfValid(updateCatalogsHandler);
}

} // namespace Kelmora::AddressableAssets::Requests

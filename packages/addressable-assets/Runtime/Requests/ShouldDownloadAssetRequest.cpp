#include "packages/addressable-assets/Runtime/Requests/ShouldDownloadAssetRequest.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/Exceptions.h"
#include "packages/addressable-assets/Runtime/Client/AddressableExceptionInterpreter.h"
#include "packages/addressable-assets/Runtime/Exceptions/InvalidGuidAddressableException.h"
#include "packages/addressable-assets/Runtime/Requests/ContentHandles.h"
#include "packages/logger/IClientLogger.h"

#include <algorithm>

namespace Kelmora::AddressableAssets::Requests {

ShouldDownloadAssetRequest::ShouldDownloadAssetRequest(
    std::shared_ptr<Logger::IClientLogger> logger, std::shared_ptr<Client::AddressableExceptionInterpreter> interpreter)
    : logger(std::move(logger)), interpreter(std::move(interpreter)) {}

void ShouldDownloadAssetRequest::OnSpawned(std::vector<std::string> spawnKeys, Engine::DI::IMemoryPool& from) {
    keys = std::move(spawnKeys);
    pool = &from;
}

Engine::Task<std::int64_t> ShouldDownloadAssetRequest::QuerySize(std::vector<std::string> remaining,
                                                                   Engine::CancellationToken token) {
    ContentHandles::ReleaseIfValid(downloadHandle);
    downloadHandle = Engine::Content::ContentSystem::GetDownloadSizeAsync(std::move(remaining));
    std::int64_t size = co_await downloadHandle.ToTask(std::move(token));
    co_return size;
}

Engine::Task<bool> ShouldDownloadAssetRequest::SendAsync(Engine::CancellationToken token) {
    std::vector<std::string> remaining;
    for (const std::string& key : keys)
        if (std::find(remaining.begin(), remaining.end(), key) == remaining.end())
            remaining.push_back(key);
    while (!remaining.empty()) {
        std::exception_ptr failure;
        try {
            std::int64_t size = co_await QuerySize(remaining, token);
            co_return size > 0;
        } catch (const Engine::OperationCanceledException&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        std::exception_ptr interpreted = interpreter->InterpretException(failure);
        const auto* missing = Engine::ExceptionAs<Exceptions::InvalidGuidAddressableException>(interpreted);
        auto found = missing ? std::find(remaining.begin(), remaining.end(), missing->key) : remaining.end();
        if (found == remaining.end())
            std::rethrow_exception(interpreted);
        remaining.erase(found);
        if (logger)
            logger->LogError("Addressable asset " + missing->key +
                             " is not addressable or\nmissing. Skipping ShouldDownloadAssetRequest check for it.");
    }
    co_return false;
}

Engine::Task<void> ShouldDownloadAssetRequest::ClearAsync(Engine::CancellationToken token) {
    ContentHandles::ReleaseIfValid(downloadHandle);
    return ContentHandles::WaitWhileValid({downloadHandle}, std::move(token));
}

void ShouldDownloadAssetRequest::Dispose() {
    ContentHandles::ReleaseIfValid(downloadHandle);
    if (pool != nullptr) {
        Engine::DI::IMemoryPool* from = pool;
        pool = nullptr;
        from->Despawn(this);
    }
}

} // namespace Kelmora::AddressableAssets::Requests

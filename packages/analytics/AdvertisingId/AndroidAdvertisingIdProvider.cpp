/*
 * Reads the advertising id through blocking platform calls and hands it out as a task.
 */
#include "packages/analytics/AdvertisingId/AndroidAdvertisingIdProvider.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/PlatformBridge.h"

namespace Kelmora::Analytics::AdvertisingId {

namespace {

// Wraps an id that has already been read, so there is nothing left to wait for.
Engine::Task<std::string> Ready(std::string id) {
    co_return id;
}

} // namespace

std::string AndroidAdvertisingIdProvider::ReadId() {
    using Engine::Sdk::PlatformBridge;
    // Kept outside the try block, so a missing activity is not reported as a failed id lookup.
    const Engine::Sdk::PlatformBridgeValue activity =
        PlatformBridge::FindClass(PlatformBridge::PlayerClassName)->GetField(PlatformBridge::CurrentActivityField);
    try {
        std::shared_ptr<Engine::Sdk::PlatformBridgeObject> info =
            PlatformBridge::FindClass(AdvertisingIdClientClass)->CallObject("getAdvertisingIdInfo", {activity});
        std::string id = info->CallText("getId");
        Engine::Debug::Log("Resolved android ads id: " + id);
        return id;
    } catch (const std::exception& failure) {
        // Engine exceptions carry their own message; other standard exceptions fall back to
        // what().
        const auto* engineFailure = dynamic_cast<const Engine::Exception*>(&failure);
        Engine::Debug::Log("Resolving android id failed with exception " +
                           (engineFailure ? engineFailure->Message() : std::string(failure.what())));
        return std::string();
    }
}

Engine::Task<std::string> AndroidAdvertisingIdProvider::GetId() {
    // ReadId runs before the task is created, so the caller blocks for the lookup, and an activity
    // failure is thrown from GetId itself, not through the task.
    return Ready(ReadId());
}

} // namespace Kelmora::Analytics::AdvertisingId

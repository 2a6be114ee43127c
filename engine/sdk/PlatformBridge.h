#pragma once

#include "engine/sdk/PlatformBridgeObject.h"

#include <memory>
#include <string>

namespace Engine::Sdk {

// The platform's classes by name, as code reaches a device's native classes through the engine's
// bridge. The registry starts with the engine's player class, whose static field "currentActivity"
// holds the running activity, and nothing else: a class a device would not have (an SDK that is not
// installed) is not found. Tests register what a device would offer; the registry returns to its
// default when the engine runtime ends. Only code running on the Android platform fact asks it.
// Main thread only.
//
//   auto player = PlatformBridge::FindClass(PlatformBridge::PlayerClassName);
//   PlatformBridgeValue activity = player->GetField("currentActivity");
class PlatformBridge {
public:
    static constexpr const char* PlayerClassName = "com.kelmora.engine.player.EnginePlayerActivity";
    static constexpr const char* CurrentActivityField = "currentActivity";

    PlatformBridge() = delete;

    // The class object whose fields and methods are the class's static members; throws
    // PlatformBridgeException "java.lang.ClassNotFoundException: <name>" for an unknown class.
    static std::shared_ptr<PlatformBridgeObject> FindClass(const std::string& className);
    // Adds or replaces the class of that name.
    static void RegisterClass(std::shared_ptr<PlatformBridgeObject> platformClass);
    static void RemoveClass(const std::string& className);
    // Back to the default registry.
    static void Reset();
};

} // namespace Engine::Sdk

/*
 * Maps class names to shared objects in one static registry that lookups, registrations and
 * removals all reach through Current(). Current() also registers the shutdown reset the first time
 * it runs with a live runtime, so even a lookup can set it up.
 */
#include "engine/sdk/PlatformBridge.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/PlatformBridgeException.h"

#include <map>

namespace Engine::Sdk {

namespace {

using Classes = std::map<std::string, std::shared_ptr<PlatformBridgeObject>>;

// Builds new objects at each call, so fields or methods added to an earlier player object do not
// carry over.
Classes DefaultClasses() {
    auto activity = std::make_shared<PlatformBridgeObject>("android.app.Activity");
    auto player = std::make_shared<PlatformBridgeObject>(PlatformBridge::PlayerClassName);
    player->SetField(PlatformBridge::CurrentActivityField, activity);
    return Classes{{player->ClassName(), player}};
}

struct Registry {
    Classes classes = DefaultClasses();
    bool resetRegistered = false;
};

Registry& Current() {
    static Registry registry;
    if (!registry.resetRegistered && EngineRuntime::Current() != nullptr) {
        registry.resetRegistered = true;
        // The flag is still true when the hook calls Current(), so it does not register again; the
        // assignment then clears it.
        EngineRuntime::AtShutdown([] { Current() = Registry{}; });
    }
    return registry;
}

} // namespace

std::shared_ptr<PlatformBridgeObject> PlatformBridge::FindClass(const std::string& className) {
    Classes& classes = Current().classes;
    auto found = classes.find(className);
    if (found == classes.end())
        throw PlatformBridgeException("java.lang.ClassNotFoundException: " + className);
    return found->second;
}

void PlatformBridge::RegisterClass(std::shared_ptr<PlatformBridgeObject> platformClass) {
    if (!platformClass)
        throw ArgumentNullException("platformClass");
    // The name is read before the pointer is emptied, as std::move is only a cast and the move
    // happens in the assignment.
    Current().classes[platformClass->ClassName()] = std::move(platformClass);
}

void PlatformBridge::RemoveClass(const std::string& className) {
    Current().classes.erase(className);
}

void PlatformBridge::Reset() {
    // Replaces the classes only; resetRegistered stays set, so the hook is not added twice.
    Current().classes = DefaultClasses();
}

} // namespace Engine::Sdk

#pragma once

#include "engine/sdk/PlatformBridgeValue.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine::Sdk {

// A platform class (its static fields and methods) or an instance of one, reached by member names.
// Tests and the default registry fill them in:
//
//   auto client = std::make_shared<PlatformBridgeObject>("com.example.Client");
//   client->SetMethod("getName", [](const std::vector<PlatformBridgeValue>&) { return PlatformBridgeValue("x"); });
class PlatformBridgeObject {
public:
    using Method = std::function<PlatformBridgeValue(const std::vector<PlatformBridgeValue>& arguments)>;

    explicit PlatformBridgeObject(std::string className);

    const std::string& ClassName() const { return className; }
    PlatformBridgeObject& SetField(const std::string& name, PlatformBridgeValue value);
    PlatformBridgeObject& SetMethod(const std::string& name, Method method);

    // Throw PlatformBridgeException ("java.lang.NoSuchFieldError: <name>", "java.lang.NoSuchMethodError:
    // <name>") for a member the object does not have; a method's own failure propagates.
    PlatformBridgeValue GetField(const std::string& name) const;
    PlatformBridgeValue Call(const std::string& name, const std::vector<PlatformBridgeValue>& arguments = {}) const;
    // Call, for a method that gives text (none reads as empty text) or an object; another kind throws
    // PlatformBridgeException.
    std::string CallText(const std::string& name, const std::vector<PlatformBridgeValue>& arguments = {}) const;
    std::shared_ptr<PlatformBridgeObject> CallObject(const std::string& name,
                                                     const std::vector<PlatformBridgeValue>& arguments = {}) const;

private:
    std::string className;
    std::map<std::string, PlatformBridgeValue> fields;
    std::map<std::string, Method> methods;
};

} // namespace Engine::Sdk

/*
 * Stores fields and methods in two separate maps by name, so a field and a method may share one.
 * CallText and CallObject both run Call first and then check the kind of its result, so the
 * method's side effects have happened even when they throw.
 */
#include "engine/sdk/PlatformBridgeObject.h"

#include "engine/sdk/PlatformBridgeException.h"

namespace Engine::Sdk {

PlatformBridgeObject::PlatformBridgeObject(std::string className) : className(std::move(className)) {}

PlatformBridgeObject& PlatformBridgeObject::SetField(const std::string& name, PlatformBridgeValue value) {
    // Adds the field or replaces its value; returning the object allows chained calls.
    fields[name] = std::move(value);
    return *this;
}

PlatformBridgeObject& PlatformBridgeObject::SetMethod(const std::string& name, Method method) {
    methods[name] = std::move(method);
    return *this;
}

PlatformBridgeValue PlatformBridgeObject::GetField(const std::string& name) const {
    auto found = fields.find(name);
    if (found == fields.end())
        throw PlatformBridgeException("java.lang.NoSuchFieldError: " + name);
    return found->second;
}

PlatformBridgeValue PlatformBridgeObject::Call(const std::string& name,
                                               const std::vector<PlatformBridgeValue>& arguments) const {
    auto found = methods.find(name);
    // An empty function counts as a missing method; calling it would throw std::bad_function_call
    // instead.
    if (found == methods.end() || !found->second)
        throw PlatformBridgeException("java.lang.NoSuchMethodError: " + name);
    return found->second(arguments);
}

std::string PlatformBridgeObject::CallText(const std::string& name,
                                           const std::vector<PlatformBridgeValue>& arguments) const {
    PlatformBridgeValue value = Call(name, arguments);
    // None becomes "", so callers cannot tell it from a method that returned empty text.
    if (std::holds_alternative<std::monostate>(value))
        return std::string();
    if (auto* text = std::get_if<std::string>(&value))
        return *text;
    throw PlatformBridgeException("java.lang.ClassCastException: " + name + " gives no text");
}

std::shared_ptr<PlatformBridgeObject> PlatformBridgeObject::CallObject(
    const std::string& name, const std::vector<PlatformBridgeValue>& arguments) const {
    PlatformBridgeValue value = Call(name, arguments);
    auto* object = std::get_if<std::shared_ptr<PlatformBridgeObject>>(&value);
    // None, text and a null object pointer all end in the same exception, so the returned pointer
    // is never null.
    if (object == nullptr || !*object)
        throw PlatformBridgeException("java.lang.NullPointerException: " + name + " gives no object");
    return *object;
}

} // namespace Engine::Sdk

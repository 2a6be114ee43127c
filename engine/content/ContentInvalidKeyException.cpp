/*
 * Builds the message from the key and the optional type, and keeps both for callers to query; an
 * empty type leaves out the type clause.
 */
#include "engine/content/ContentInvalidKeyException.h"

namespace Engine::Content {

namespace {

std::string Describe(const std::string& key, const std::string& type) {
    std::string text = "No content location has the key '" + key + "'";
    if (!type.empty())
        text += " for type " + type;
    return text + ".";
}

} // namespace

// The base is initialised first, so Describe reads both parameters before they are moved into the
// members.
ContentInvalidKeyException::ContentInvalidKeyException(std::string key, std::string type)
    : Exception(Describe(key, type)), key(std::move(key)), type(std::move(type)) {}

std::string_view ContentInvalidKeyException::TypeName() const noexcept {
    return "ContentInvalidKeyException";
}

std::string_view ContentInvalidKeyException::FullTypeName() const noexcept {
    return "Engine.Content.ContentInvalidKeyException";
}

} // namespace Engine::Content

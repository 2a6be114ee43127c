/*
 * Keeps the clipboard text in one function-local static, built on first use and shared by both
 * accessors.
 */
#include "engine/core/GUIUtility.h"

#include <utility>

namespace Engine {

namespace {

std::string& Buffer() {
    static std::string text;
    return text;
}

} // namespace

const std::string& GUIUtility::systemCopyBuffer() {
    return Buffer();
}

void GUIUtility::SetSystemCopyBuffer(std::string text) {
    Buffer() = std::move(text);
}

} // namespace Engine

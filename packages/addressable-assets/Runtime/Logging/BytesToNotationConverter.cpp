/*
 * Turns byte counts into readable text for the download log, using the same MathUtil call as the
 * speed figure.
 */
#include "packages/addressable-assets/Runtime/Logging/BytesToNotationConverter.h"

#include "engine/core/Exceptions.h"
#include "packages/addressable-assets/Runtime/Logging/MathUtil.h"

namespace Kelmora::AddressableAssets::Logging {

Engine::Json BytesToNotationConverter::Write(std::int64_t value) {
    return MathUtil::ByteSizeToNotationWithSuffix(value, 1);
}

// Conversion goes one way; this throws whatever the input.
std::int64_t BytesToNotationConverter::Read(const Engine::Json&) {
    throw Engine::NotImplementedException("Reading a byte count from its text is not supported.");
}

} // namespace Kelmora::AddressableAssets::Logging

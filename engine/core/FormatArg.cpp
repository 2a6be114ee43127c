/*
 * Formats an argument by passing it on with no format string.
 */
#include "engine/core/FormatArg.h"

#include "engine/core/Format.h"

namespace Engine {

std::string FormatArg::ToString() const {
    return FormatValue(*this, {});
}

} // namespace Engine

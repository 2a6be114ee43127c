/*
 * Formats through the engine's "F" format, then removes a meaningless minus sign.
 */
#include "engine/core/Math/FormatFixed.h"

#include "engine/core/Format.h"

namespace Engine::MathFormat {

std::string FormatFixed(float value, int decimals) {
    std::string text = FormatValue(FormatArg(value), "F" + std::to_string(decimals));
    // Only a text made up of zeros loses its sign: "-0.00" becomes "0.00", "-0.01" stays.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

} // namespace Engine::MathFormat

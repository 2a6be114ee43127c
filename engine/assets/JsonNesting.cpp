/*
 * Walks the text once, character by character, to measure bracket depth without parsing or
 * recursing, so deep input cannot exhaust the stack here.
 */
#include "engine/assets/JsonNesting.h"

#include <string>

namespace Engine {

std::size_t JsonNesting::DepthOf(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the character after it, so in "a\"[" the escaped quote does not
            // end the string and the bracket stays uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > MaxDepth)
                    return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Lowered only above zero, since the unsigned depth would wrap on a stray "]".
            --depth;
        }
    }
    return deepest;
}

std::string JsonNesting::Fault() {
    return "arrays and objects nest deeper than " + std::to_string(MaxDepth) + " levels";
}

} // namespace Engine

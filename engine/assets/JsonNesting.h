#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// How deeply arrays and objects may nest in a JSON text read from outside. The JSON library parses any
// depth, but writing, copying and walking a value recurse once per level, so a small text of a few
// thousand "[" overflows the stack. No asset, chunk or snapshot comes near this depth.
class JsonNesting {
public:
    static constexpr std::size_t MaxDepth = 128;

    JsonNesting() = delete;

    // The deepest nesting of arrays and objects in `text`, counting brackets outside strings. Stops
    // counting at MaxDepth + 1. Meant for text that is parsed afterwards: for text that is not JSON the
    // figure may be off, and the parser reports the text itself.
    static std::size_t DepthOf(std::string_view text);

    static bool IsTooDeep(std::string_view text) { return DepthOf(text) > MaxDepth; }
    // The fault for messages: "arrays and objects nest deeper than 128 levels".
    static std::string Fault();
};

} // namespace Engine

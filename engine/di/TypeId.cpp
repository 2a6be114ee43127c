/*
 * Cuts the type name out of a compiler's function signature, falling back to the whole signature
 * when the marker is absent.
 */
#include "engine/di/TypeId.h"

namespace Engine::DI::Detail {

std::string_view NameFromSignature(std::string_view signature) {
    // g++: "... [with T = Game::Foo; std::string_view = ...]", clang: "... [T = Game::Foo]".
    std::size_t start = signature.find("T = ");
    if (start == std::string_view::npos)
        return signature;
    // Steps over the four characters of the marker, so "[T = Game::Foo]" yields Game::Foo.
    start += 4;
    std::size_t end = signature.find(';', start);
    if (end == std::string_view::npos)
        end = signature.rfind(']');
    if (end == std::string_view::npos || end < start)
        end = signature.size();
    return signature.substr(start, end - start);
}

} // namespace Engine::DI::Detail

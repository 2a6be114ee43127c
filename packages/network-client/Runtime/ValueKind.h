#pragma once

namespace Kelmora::NetworkClient {

// What a caller wants from a reply: nothing, its text, or a value decoded from JSON. Handlers pass it
// inward in place of a type argument.
enum class ValueKind {
    None,
    Text,
    Typed,
};

} // namespace Kelmora::NetworkClient

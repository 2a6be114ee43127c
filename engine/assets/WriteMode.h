#pragma once

namespace Engine {

// What a write is for: a file on disk, an in-memory copy of live objects (Instantiate), or text for
// people (logs, ToString).
enum class WriteMode {
    File,
    Clone,
    Print,
};

} // namespace Engine

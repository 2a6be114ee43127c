#pragma once

#include <string>

namespace Engine {

// The system clipboard's text (the platform's copy buffer). Headless, it is kept in memory for the
// running EngineRuntime and is empty again when that runtime ends. Main thread only.
class Clipboard {
public:
    static const std::string& text();
    static void SetText(std::string text);
};

} // namespace Engine

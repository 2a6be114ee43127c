#pragma once

#include <string>

namespace Engine {

// The system clipboard's text; headless, a process-wide text.
class GUIUtility {
public:
    static const std::string& systemCopyBuffer();
    static void SetSystemCopyBuffer(std::string text);
};

} // namespace Engine

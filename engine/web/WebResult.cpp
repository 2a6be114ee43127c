/*
 * Gives each result kind its name as text.
 */
#include "engine/web/WebResult.h"

namespace Engine::Web {

std::string_view ToString(WebResult result) {
    switch (result) {
    case WebResult::InProgress:
        return "InProgress";
    case WebResult::Success:
        return "Success";
    case WebResult::ConnectionError:
        return "ConnectionError";
    case WebResult::ProtocolError:
        return "ProtocolError";
    case WebResult::DataProcessingError:
        return "DataProcessingError";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about an unhandled new kind.
    return "InProgress";
}

} // namespace Engine::Web

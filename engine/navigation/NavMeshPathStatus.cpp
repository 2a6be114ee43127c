/*
 * Gives the name of a path status as text, falling back to "PathInvalid" for a value outside the
 * enum.
 */
#include "engine/navigation/NavMeshPathStatus.h"

namespace Engine {

const char* ToString(NavMeshPathStatus status) {
    switch (status) {
    case NavMeshPathStatus::PathComplete:
        return "PathComplete";
    case NavMeshPathStatus::PathPartial:
        return "PathPartial";
    case NavMeshPathStatus::PathInvalid:
        return "PathInvalid";
    }
    return "PathInvalid";
}

} // namespace Engine

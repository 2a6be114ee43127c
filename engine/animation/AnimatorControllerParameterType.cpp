/*
 * Turns a parameter kind into a string literal; a value outside the enumerators, such as 2 cast to
 * the enum, matches no case and yields "Unknown".
 */
#include "engine/animation/AnimatorControllerParameterType.h"

namespace Engine {

const char* ToString(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float:
        return "Float";
    case AnimatorControllerParameterType::Int:
        return "Int";
    case AnimatorControllerParameterType::Bool:
        return "Bool";
    case AnimatorControllerParameterType::Trigger:
        return "Trigger";
    }
    return "Unknown";
}

} // namespace Engine

/*
 * Maps an update mode to a string literal, with "Unknown" for values outside the enumerators.
 */
#include "engine/animation/AnimatorUpdateMode.h"

namespace Engine {

const char* ToString(AnimatorUpdateMode mode) {
    switch (mode) {
    case AnimatorUpdateMode::Normal:
        return "Normal";
    case AnimatorUpdateMode::UnscaledTime:
        return "UnscaledTime";
    }
    return "Unknown";
}

} // namespace Engine

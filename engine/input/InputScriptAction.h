/*
 * Lists the steps an input script can take and ties each to the word that stands for it in files.
 */
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/core/TypeName.h"

namespace Engine {

// What one entry of an input script does (see InputScriptEntry).
enum class InputScriptAction {
    Joystick,
    JoystickRelease,
    PointerDown,
    PointerMove,
    PointerUp,
    Click,
    MouseMove
};

} // namespace Engine

// ActionName searches the name table below. A new action needs a row there, a case in MembersOf
// and one in InputScript::Check, whose default reports it as unknown.
ENGINE_TYPE_NAME(Engine::InputScriptAction, "Engine.InputScriptAction")
ENGINE_ENUM_NAMES(Engine::InputScriptAction, {Engine::InputScriptAction::Joystick, "joystick"},
                  {Engine::InputScriptAction::JoystickRelease, "joystickRelease"},
                  {Engine::InputScriptAction::PointerDown, "pointerDown"},
                  {Engine::InputScriptAction::PointerMove, "pointerMove"},
                  {Engine::InputScriptAction::PointerUp, "pointerUp"},
                  {Engine::InputScriptAction::Click, "click"},
                  {Engine::InputScriptAction::MouseMove, "mouseMove"})

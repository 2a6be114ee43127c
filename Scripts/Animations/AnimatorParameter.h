#pragma once

#include "engine/animation/Animator.h"

#include <string>
#include <type_traits>
#include <variant>

namespace Game::Animations {

// One animator parameter that AnimatorStateChanger remembers, by name hash. A parameter keeps the kind
// it was first set with: UpdateValue refuses a value of another kind.
class AnimatorParameter {
public:
    // What a setter passes: nothing for a trigger, else the int, float or bool.
    using Value = std::variant<std::monostate, int, float, bool>;

    explicit AnimatorParameter(int id) : id(id) {}
    virtual ~AnimatorParameter() = default;

    int Id() const { return id; }

    // Sets the remembered value on `animator` (fires a trigger).
    virtual void ApplyParameter(Engine::Animator& animator) const = 0;
    // Takes `value` when it is of this parameter's kind; false (nothing changed) otherwise.
    virtual bool UpdateValue(const Value& value) = 0;
    // "Int", "Float", "Bool" or "Trigger", for messages.
    virtual const char* Kind() const = 0;

private:
    int id;
};

} // namespace Game::Animations

/*
 * Holds no value beyond the id: UpdateValue merely confirms that std::monostate was passed, and
 * each ApplyParameter call sets the trigger anew.
 */
#pragma once

#include "Scripts/Animations/AnimatorParameter.h"

namespace Game::Animations {

// A remembered trigger: applying it fires it again.
class TriggerParameter final : public AnimatorParameter {
public:
    explicit TriggerParameter(int id) : AnimatorParameter(id) {}

    void ApplyParameter(Engine::Animator& animator) const override { animator.SetTrigger(Id()); }
    bool UpdateValue(const Value& next) override { return std::holds_alternative<std::monostate>(next); }
    const char* Kind() const override { return "Trigger"; }
};

} // namespace Game::Animations

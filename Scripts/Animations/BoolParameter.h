#pragma once

#include "Scripts/Animations/AnimatorParameter.h"

namespace Game::Animations {

// A remembered bool parameter.
class BoolParameter final : public AnimatorParameter {
public:
    BoolParameter(int id, bool value) : AnimatorParameter(id), value(value) {}

    void ApplyParameter(Engine::Animator& animator) const override { animator.SetBool(Id(), value); }
    bool UpdateValue(const Value& next) override {
        const bool* typed = std::get_if<bool>(&next);
        if (typed == nullptr)
            return false;
        value = *typed;
        return true;
    }
    const char* Kind() const override { return "Bool"; }

private:
    bool value;
};

} // namespace Game::Animations

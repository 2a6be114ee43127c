#pragma once

#include "Scripts/Animations/AnimatorParameter.h"

namespace Game::Animations {

// A remembered int parameter.
class IntParameter final : public AnimatorParameter {
public:
    IntParameter(int id, int value) : AnimatorParameter(id), value(value) {}

    void ApplyParameter(Engine::Animator& animator) const override { animator.SetInteger(Id(), value); }
    bool UpdateValue(const Value& next) override {
        const int* typed = std::get_if<int>(&next);
        if (typed == nullptr)
            return false;
        value = *typed;
        return true;
    }
    const char* Kind() const override { return "Int"; }

private:
    int value;
};

} // namespace Game::Animations

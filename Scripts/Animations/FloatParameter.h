#pragma once

#include "Scripts/Animations/AnimatorParameter.h"

namespace Game::Animations {

// A remembered float parameter.
class FloatParameter final : public AnimatorParameter {
public:
    FloatParameter(int id, float value) : AnimatorParameter(id), value(value) {}

    void ApplyParameter(Engine::Animator& animator) const override { animator.SetFloat(Id(), value); }
    bool UpdateValue(const Value& next) override {
        const float* typed = std::get_if<float>(&next);
        if (typed == nullptr)
            return false;
        value = *typed;
        return true;
    }
    const char* Kind() const override { return "Float"; }

private:
    float value;
};

} // namespace Game::Animations

/*
 * Holds one typed value next to an animator parameter id and writes it to an animator on request.
 * The type T picks the matching setter and kind name at compile time.
 */
#pragma once

#include "Scripts/Animations/AnimatorParameter.h"

namespace Game::Animations {

// A remembered int, float or bool parameter (IntParameter, FloatParameter, BoolParameter).
template <class T>
class ValueParameter final : public AnimatorParameter {
public:
    ValueParameter(int id, T value) : AnimatorParameter(id), value(value) {}

    void ApplyParameter(Engine::Animator& animator) const override {
        if constexpr (std::is_same_v<T, int>)
            animator.SetInteger(Id(), value);
        else if constexpr (std::is_same_v<T, float>)
            animator.SetFloat(Id(), value);
        else
            animator.SetBool(Id(), value);
    }
    // Accepts a new value only when the variant currently holds exactly T. A float offered to an
    // int parameter is not converted: the call returns false and the old value stays.
    bool UpdateValue(const Value& next) override {
        const T* typed = std::get_if<T>(&next);
        if (typed == nullptr)
            return false;
        value = *typed;
        return true;
    }
    // Any T other than int or float falls through to the bool branch, as in ApplyParameter.
    const char* Kind() const override {
        if constexpr (std::is_same_v<T, int>)
            return "Int";
        else if constexpr (std::is_same_v<T, float>)
            return "Float";
        else
            return "Bool";
    }

private:
    T value;
};

} // namespace Game::Animations

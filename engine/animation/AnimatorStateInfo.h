#pragma once

#include <string_view>

namespace Engine {

// What an animator layer reports about the state it plays. Normalised time counts plays of the state:
// 0 at entry, 1 after one full play, and it goes on growing (a looping state's integer part is the
// number of loops done). A default-constructed value (every field zero) stands for "no state".
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(int fullPathHash, int shortNameHash, float normalizedTime, float length, bool loop)
        : fullPathHash_(fullPathHash), shortNameHash_(shortNameHash), normalizedTime_(normalizedTime),
          length_(length), loop_(loop) {}

    int fullPathHash() const { return fullPathHash_; }
    int shortNameHash() const { return shortNameHash_; }
    float normalizedTime() const { return normalizedTime_; }
    // Seconds of one play.
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // True when `name` is the state's short name or its full path ("Base Layer.Idle").
    bool IsName(std::string_view name) const;

    bool operator==(const AnimatorStateInfo&) const = default;

private:
    int fullPathHash_ = 0;
    int shortNameHash_ = 0;
    float normalizedTime_ = 0.0f;
    float length_ = 0.0f;
    bool loop_ = false;
};

} // namespace Engine

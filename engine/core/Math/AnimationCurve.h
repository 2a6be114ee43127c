#pragma once

#include "engine/core/Math/Keyframe.h"

#include <initializer_list>
#include <vector>

namespace Engine {

// A curve through keyframes sorted by time, evaluated with cubic Hermite segments built from the
// keys' tangents. Outside the keys the curve is clamped: before the first key (and at -infinity, and
// for NaN) it gives the first key's value, after the last key the last key's value. An empty curve
// gives 0. Two keys never share a time: adding a key at an existing time is refused.
//
//   AnimationCurve fade = AnimationCurve::EaseInOut(0.0f, 1.0f, 0.5f, 0.0f);
//   float alpha = fade.Evaluate(elapsed);
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorts the keys by time; of keys sharing a time, the first one given stays. Every function taking
    // keys throws ArgumentException for a NaN time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line; tangents are its slope. One key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat tangents at both ends. One key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // The index the key went to, or -1 when a key with the same time exists (the curve is unchanged).
    int AddKey(const Keyframe& key);
    // Adds a key whose tangents continue the curve smoothly: the slope between its neighbours, or
    // towards its only neighbour, or 0 on a curve without keys.
    int AddKey(float time, float value);
    // Replaces key `index` and re-sorts; returns its new index, or `index` unchanged and the curve untouched
    // when another key already has the new time. Throws ArgumentOutOfRangeException for a bad index.
    int MoveKey(int index, const Keyframe& key);
    // Throws ArgumentOutOfRangeException for a bad index.
    void RemoveKey(int index);
    void ClearKeys() { keys.clear(); }
    void SetKeys(std::vector<Keyframe> newKeys);

    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }
    // Throws ArgumentOutOfRangeException for a bad index.
    const Keyframe& operator[](int index) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    int InsertSorted(const Keyframe& key);
    void CheckIndex(int index) const;

    std::vector<Keyframe> keys;
};

} // namespace Engine

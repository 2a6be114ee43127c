/*
 * Keeps a sorted list of keyframes and turns a time into a value by blending the two keys around
 * it. The constructors and factories all go through SetKeys, which sorts and drops duplicates,
 * while later edits place a single key by binary search. Both paths keep times strictly increasing
 * and free of NaN, and Evaluate depends on that for its searches and for a non-zero segment
 * length.
 */
#include "engine/core/Math/AnimationCurve.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

// Checks, sorts and thins the new list before it replaces the member, so a NaN time leaves the old
// curve as it was.
void AnimationCurve::SetKeys(std::vector<Keyframe> newKeys) {
    // A NaN time would break the ordering the sort relies on.
    for (const Keyframe& key : newKeys) {
        if (std::isnan(key.time)) {
            throw ArgumentException("A keyframe time must be a number.");
        }
    }
    // The sort must be stable: std::unique keeps the first key of each equal run, which is then
    // the first one given. Times 1, 0, 1 become 0, 1, 1 and the later-given 1 goes.
    std::stable_sort(newKeys.begin(), newKeys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    newKeys.erase(std::unique(newKeys.begin(), newKeys.end(),
                              [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
                  newKeys.end());
    keys = std::move(newKeys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Equal values make the slope 0, so the line is flat.
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    const Keyframe& first = keys.front();
    const Keyframe& last = keys.back();
    // These two early returns leave a time strictly between the first and last key, so the search
    // below finds a right key that has a left neighbour.
    if (std::isnan(time) || time <= first.time) {
        return first.value;
    }
    if (time >= last.time) {
        return last.value;
    }
    // The segment [left, right) holding time: right is the first key later than time.
    auto right = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    // An infinite tangent on either side of the segment would turn the sum into infinity or NaN,
    // so the step is handled before the arithmetic.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    // Tangents are slopes per unit of time, but the polynomials run over s from 0 to 1, hence the
    // factor dt on h10 and h11. For EaseInOut(0, 1, 0.5, 0) at time 0.125, s is 0.25, h00 is
    // 0.84375 and the result is 0.84375.
    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// Expects a time already checked for NaN. The lower bound is the first key not earlier than the
// new one, so a key with the same time can only be there.
int AnimationCurve::InsertSorted(const Keyframe& key) {
    auto position = std::lower_bound(keys.begin(), keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (position != keys.end() && position->time == key.time) {
        return -1;
    }
    position = keys.insert(position, key);
    return static_cast<int>(position - keys.begin());
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) {
        throw ArgumentException("A keyframe time must be a number.");
    }
    return InsertSorted(key);
}

int AnimationCurve::AddKey(float time, float value) {
    if (std::isnan(time)) {
        throw ArgumentException("A keyframe time must be a number.");
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    bool hasNext = next != keys.end();
    bool hasPrevious = next != keys.begin();
    float tangent = 0.0f;
    // With keys (0, 0) and (2, 4), adding a key at time 1 gives it slope 4 / 2 = 2 on both sides,
    // whatever its own value. The neighbours keep their tangents.
    if (hasPrevious && hasNext) {
        const Keyframe& previous = *(next - 1);
        tangent = (next->value - previous.value) / (next->time - previous.time);
    } else if (hasPrevious) {
        const Keyframe& previous = *(next - 1);
        // The previous key may sit at this very time; the slope is then skipped to avoid dividing
        // by zero, and InsertSorted refuses the key.
        if (previous.time != time) {
            tangent = (value - previous.value) / (time - previous.time);
        }
    } else if (hasNext) {
        tangent = (next->value - value) / (next->time - time);
    }
    return InsertSorted(Keyframe(time, value, tangent, tangent));
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    if (std::isnan(key.time)) {
        throw ArgumentException("A keyframe time must be a number.");
    }
    // Key `index` is left out of the comparison so that its value or tangents can change at the
    // same time. Checking before the erase means the insertion cannot be refused and lose the key.
    // Moving the first of times 0, 1, 2 to 1.5 returns 1.
    for (int i = 0; i < Length(); ++i) {
        if (i != index && keys[static_cast<std::size_t>(i)].time == key.time) {
            return index;
        }
    }
    keys.erase(keys.begin() + index);
    return InsertSorted(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys.erase(keys.begin() + index);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keys[static_cast<std::size_t>(index)];
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length()) {
        throw ArgumentOutOfRangeException("index", "Index must be within the curve's keys.");
    }
}

} // namespace Engine

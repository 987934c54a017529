#pragma once
// A keyframed float function of time, as curves are edited in the editor: keys of time, value and
// in and out tangents, with cubic Hermite interpolation between neighbouring keys.
//
// Contract:
// - Keys are kept sorted by time (a stable sort: keys at the same time keep their order).
// - Before the first key the curve holds the first key's value, after the last key the last
//   key's value.
// - Between two keys the value follows the cubic Hermite segment built from the left key's value
//   and out tangent and the right key's value and in tangent (tangents are slopes, value per
//   unit of time). Values may go beyond the keys' values (overshoot).
// - An infinite tangent on either side makes the segment a step: it holds the left key's value.
// - Two keys at the same time: the later key wins from that time on.
// - With no keys the curve is 0 everywhere; with one key it is that key's value everywhere.
#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();
    // Smooth start and end from (0, 0) to (1, 1): both tangents 0.
    static AnimationCurve EaseInOut();

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    // Time of the last key; 0 without keys.
    float LastKeyTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    void Sort();
    std::vector<Keyframe> _keys;
};

}  // namespace Engine

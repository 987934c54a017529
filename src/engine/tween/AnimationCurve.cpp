/*
 * Evaluates a keyframed curve by finding the two neighbouring keys around a time and blending them
 * with the cubic Hermite basis. Both constructors that take keys sort them, and the binary search
 * in Evaluate depends on that order. Times outside the keys, and an empty curve, return before the
 * search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}}; }

AnimationCurve AnimationCurve::EaseInOut() { return AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}}; }

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key strictly after time; the segment is [right - 1, right].
    const auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    const float span = k1.time - k0.time;
    if (span <= 0) return k1.value;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so span rescales them. Keys
    // (0, 0) and (2, 4) with slopes of 2 give, at time 1, 0.125 * 2 * 2 + 0.5 * 4 - 0.125 * 2 * 2
    // = 2.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace Engine

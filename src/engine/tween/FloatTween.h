#pragma once
// One float tween: moves a value, read through a getter and written through a setter, from the
// value it finds when it begins to run to an end value over a duration, eased by a curve.
//
// Contract:
// - The start value is read once, by Begin (a sequence calls it when the tween begins to run).
// - At elapsed time t the eased fraction is curve((t / duration) * T), T being the time of the
//   curve's last key, and the value written is start + (end - start) * fraction. The fraction may
//   leave 0..1 (overshoot). Past the duration the tween holds the value of its end (t = duration).
// - Without an ease curve, or with a curve that has no keys, the tween is linear.
// - A duration of 0 (or a negative or NaN one, taken as 0) reaches its end at its first Apply.
// - An angle tween (ShortestAngle) takes the end value as an absolute angle in degrees and turns
//   the shortest way there from the start it reads; half a turn either way turns counter-clockwise
//   (the positive way).
#include <functional>

#include "engine/tween/AnimationCurve.h"

namespace Engine {

class FloatTween {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    FloatTween(Getter getter, Setter setter, float endValue, float duration);

    FloatTween& SetEase(AnimationCurve curve);
    FloatTween& ShortestAngle();

    float Duration() const { return _duration; }
    bool Begun() const { return _begun; }

    // Reads the start value. Called once, when the tween begins to run.
    void Begin();
    // Writes the value at elapsed seconds since the tween began; Begin must have run.
    void Apply(double elapsed);
    // Writes the value at the tween's end, beginning it first when it has not begun.
    void Complete();

private:
    float EasedFraction(double elapsed) const;

    Getter _getter;
    Setter _setter;
    float _endValue;
    float _duration;
    AnimationCurve _ease;
    bool _shortestAngle = false;
    bool _begun = false;
    float _start = 0;
    float _target = 0;
};

}  // namespace Engine

/*
 * Drives one float from a start read at run time to a target. Begin fixes start and target; Apply
 * turns elapsed time into a clamped linear fraction, passes it through the curve and hands the
 * interpolated value to the setter. Complete applies the full duration, calling Begin first when
 * needed.
 */
#include "engine/tween/FloatTween.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {
// The turn from one angle to another the shortest way, in (-180, 180].
float ShortestTurn(float from, float to) {
    // fmod keeps the sign of the difference, so one correction by 360 is enough: from 350 to 10 it
    // gives -340, which becomes 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}
}  // namespace

FloatTween::FloatTween(Getter getter, Setter setter, float endValue, float duration)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _endValue(endValue),
      _duration(duration > 0 ? duration : 0) {
    if (!_getter || !_setter) throw std::invalid_argument("a tween needs a getter and a setter");
}

FloatTween& FloatTween::SetEase(AnimationCurve curve) {
    _ease = std::move(curve);
    return *this;
}

FloatTween& FloatTween::ShortestAngle() {
    _shortestAngle = true;
    return *this;
}

void FloatTween::Begin() {
    _begun = true;
    _start = _getter();
    _target = _shortestAngle ? _start + ShortestTurn(_start, _endValue) : _endValue;
}

float FloatTween::EasedFraction(double elapsed) const {
    double linear = _duration > 0 ? elapsed / _duration : 1.0;
    if (linear > 1) linear = 1;
    if (linear < 0) linear = 0;
    if (_ease.Empty()) return static_cast<float>(linear);
    // The fraction is stretched to the curve's own length: a curve whose last key is at 2 is read
    // at 1 halfway.
    return _ease.Evaluate(static_cast<float>(linear) * _ease.LastKeyTime());
}

void FloatTween::Apply(double elapsed) {
    if (!_begun) throw std::logic_error("a tween was applied before it began");
    const float fraction = EasedFraction(elapsed);
    // A fraction of exactly 1 lands on the end value itself, free of rounding.
    _setter(fraction == 1.0f ? _target : _start + (_target - _start) * fraction);
}

void FloatTween::Complete() {
    if (!_begun) Begin();
    Apply(_duration);
}

}  // namespace Engine

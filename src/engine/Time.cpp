/*
 * Steps a scaled and an unscaled clock side by side, by whole frames or by idle stretches between
 * them.
 */
#include "engine/Time.h"

#include <stdexcept>
#include <string>

namespace Engine {

void Time::SetTimeScale(float scale) {
    // Negated so that NaN, for which >= is false, is refused too.
    if (!(scale >= 0))
        throw std::invalid_argument("time scale must be 0 or more, got " + std::to_string(scale));
    _timeScale = scale;
}

void Time::BeginFrame(float unscaledDelta) {
    if (!(unscaledDelta >= 0)) throw std::invalid_argument("frame time must be 0 or more");
    _unscaledDeltaTime = unscaledDelta;
    // At scale 0.5, a frame of 0.5 s moves the scaled clock by 0.25 s.
    _deltaTime = unscaledDelta * _timeScale;
    _unscaledTime += unscaledDelta;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::PassIdle(double unscaledSeconds) {
    if (!(unscaledSeconds >= 0)) throw std::invalid_argument("idle time must be 0 or more");
    // The deltas and the frame count keep the last frame's values.
    _unscaledTime += unscaledSeconds;
    _time += unscaledSeconds * _timeScale;
}

}  // namespace Engine

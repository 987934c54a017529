#pragma once
// Frame time of one scene. The frame loop advances it; nothing in the engine reads the wall clock.
//
// Scaled time is the unscaled frame time multiplied by TimeScale. A time scale of 0 stops scaled
// waits, tweens and glides; the full-screen ad adapters set it while an ad covers the screen.

namespace Engine {

class Time {
public:
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double Now() const { return _time; }
    double UnscaledNow() const { return _unscaledTime; }
    long FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    // A negative scale is a mistake; it is refused with std::invalid_argument.
    void SetTimeScale(float scale);

    // Starts the next frame with the given unscaled frame time (seconds, >= 0).
    void BeginFrame(float unscaledDelta);
    // Time that passed between two frames while the frame loop slept, nothing moving (seconds,
    // >= 0): both clocks move on by it (the scaled one at the time scale), so that timed waits
    // come due on time, while the next frame's own time stays that of one frame.
    void PassIdle(double unscaledSeconds);

private:
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    long _frameCount = 0;
    float _timeScale = 1;
};

}  // namespace Engine

#pragma once
// A sequence: a timeline of float tweens, made by a TweenRunner, which advances it with the
// scene's scaled time.
//
// Contract:
// - Created empty and playing; IsPlaying is true from creation until the sequence has finished or
//   been killed (both discard it).
// - Its clock starts at creation: in the runner update of the frame it was made in it stands at
//   0, later updates at the scaled time passed since then. A sequence made during a runner update
//   is first advanced by the next one.
// - Append places a tween after what is already in it (time 0 in an empty sequence); Insert at a
//   given time. The sequence lasts until its last tween ends; an empty one finishes at its first
//   update.
// - A tween begins (reads its start value) at the first update at or past its place, then follows
//   the sequence's clock until it ends.
// - Kill(true) first moves every tween to its end, in the order they were added (beginning the
//   ones that had not begun), then discards the sequence; Kill(false) discards it where it is.
//   Killing a discarded sequence does nothing.
// - One discard callback (SetOnDiscard replaces an earlier one) runs exactly once, when the
//   sequence finishes or is killed. It runs after the sequence stopped playing.
// - Adding tweens to a discarded sequence is a mistake and throws std::logic_error.
#include <functional>
#include <vector>

#include "engine/tween/FloatTween.h"

namespace Engine {

class Sequence {
public:
    explicit Sequence(double createdAt) : _createdAt(createdAt) {}
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    Sequence& Append(FloatTween tween);
    Sequence& Insert(float atTime, FloatTween tween);
    void SetOnDiscard(std::function<void()> callback);
    void Kill(bool complete = false);

    bool IsPlaying() const { return _playing; }
    float Duration() const { return _duration; }

    // Called by the runner: advances to the scene's scaled time now; finishes at the end.
    void Advance(double now);

private:
    struct Placed {
        float at;
        FloatTween tween;
        bool done = false;
    };
    void Place(float atTime, FloatTween tween);
    void Discard();

    double _createdAt;
    float _duration = 0;
    bool _playing = true;
    std::vector<Placed> _tweens;
    std::function<void()> _onDiscard;
};

}  // namespace Engine

#pragma once
// Advances the tweens of one scene. The scene owns one (Scene::Tweens) and updates it first in the
// per-frame systems phase (phase 5 of the frame), after frame hooks and routines.
//
// Contract:
// - Every live sequence is advanced once per update, in the order the sequences were made, to the
//   scene's scaled time; at time scale 0 nothing moves. When two live tweens write the same value,
//   the one made later writes last and wins.
// - Sequences made during an update (by a discard callback or a setter) are first advanced by the
//   next update.
// - A sequence whose tween or callback throws is discarded where it stands (its discard callback
//   runs) and the error goes to the handler of unobserved failures; the other sequences go on.
// - Discarded sequences are dropped from the runner; handles held elsewhere stay valid and report
//   that they are not playing.
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"

namespace Engine {

class Time;

class TweenRunner {
public:
    explicit TweenRunner(const Time& time) : _time(time) {}
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // A new empty sequence, playing.
    std::shared_ptr<Sequence> CreateSequence();
    // A tween on its own: a sequence holding just this tween.
    std::shared_ptr<Sequence> Play(FloatTween tween);

    void Update();
    // Sequences not yet dropped (a killed one is dropped at the next update).
    std::size_t LiveCount() const { return _live.size(); }

private:
    const Time& _time;
    std::vector<std::shared_ptr<Sequence>> _live;
};

}  // namespace Engine

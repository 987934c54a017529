/*
 * Keeps the live sequences of a scene, hands out shared handles to them and advances them all to
 * one reading of the clock per update. Sequences that stop playing stay in the list until the
 * erase after the loop, so indices hold while setters and callbacks run.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/UnobservedFailures.h"

namespace Engine {

std::shared_ptr<Sequence> TweenRunner::CreateSequence() {
    auto sequence = std::make_shared<Sequence>(_time.Now());
    _live.push_back(sequence);
    return sequence;
}

std::shared_ptr<Sequence> TweenRunner::Play(FloatTween tween) {
    auto sequence = CreateSequence();
    sequence->Append(std::move(tween));
    return sequence;
}

void TweenRunner::Update() {
    const double now = _time.Now();
    const std::size_t count = _live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sequence* sequence = _live[i].get();  // _live may grow (never shrink) inside Advance
        if (!sequence->IsPlaying()) continue;
        try {
            sequence->Advance(now);
        } catch (...) {
            UnobservedFailures::Raise(std::current_exception(), "tween");
            try {
                // Does nothing when the discard callback itself threw, since the playing flag is
                // cleared before that callback runs.
                sequence->Kill(false);
            } catch (...) {
                UnobservedFailures::Raise(std::current_exception(), "tween discard callback");
            }
        }
    }
    std::erase_if(_live, [](const auto& s) { return !s->IsPlaying(); });
}

}  // namespace Engine

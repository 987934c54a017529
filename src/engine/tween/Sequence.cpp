#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Sequence& Sequence::Append(FloatTween tween) {
    Place(_duration, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atTime, FloatTween tween) {
    Place(atTime > 0 ? atTime : 0, std::move(tween));
    return *this;
}

void Sequence::Place(float atTime, FloatTween tween) {
    if (!_playing)
        throw std::logic_error("a tween was added to a sequence that was already discarded");
    _duration = std::max(_duration, atTime + tween.Duration());
    _tweens.push_back(Placed{atTime, std::move(tween)});
}

void Sequence::SetOnDiscard(std::function<void()> callback) { _onDiscard = std::move(callback); }

void Sequence::Kill(bool complete) {
    if (!_playing) return;
    if (complete) {
        for (auto& placed : _tweens) {
            if (placed.done) continue;
            placed.done = true;
            placed.tween.Complete();
        }
    }
    Discard();
}

void Sequence::Advance(double now) {
    if (!_playing) return;
    const double elapsed = now - _createdAt;
    for (auto& placed : _tweens) {
        if (placed.done || elapsed < placed.at) continue;
        if (!placed.tween.Begun()) placed.tween.Begin();
        const double local = elapsed - placed.at;
        placed.tween.Apply(local);
        if (local >= placed.tween.Duration()) placed.done = true;
        if (!_playing) return;  // a setter killed this sequence
    }
    if (elapsed >= _duration) Discard();
}

void Sequence::Discard() {
    _playing = false;
    // The callback may start a new sequence on the same animator; it runs from a moved-out copy
    // so that replacing or dropping ours inside it is harmless.
    auto callback = std::move(_onDiscard);
    _onDiscard = nullptr;
    if (callback) callback();
}

}  // namespace Engine

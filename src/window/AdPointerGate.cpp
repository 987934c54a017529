/*
 * Decides at press time where a gesture belongs and keeps that in _press, which moves, release and
 * cancelling consult instead of routing by position again.
 */
#include "window/AdPointerGate.h"

#include "window/TestAdPainter.h"

namespace Window {

bool AdPointerGate::Down(Engine::Vector2 point, const Screens& screens, Engine::Vector2 canvas) {
    if (TestAdPainter::ShowsFullScreen(screens)) {
        _press = TestAdPainter::CloseBox(canvas).Contains(point) ? Press::Close : Press::Nowhere;
    } else {
        _press = TestAdPainter::OnBanner(screens, point, canvas) ? Press::Nowhere : Press::Scene;
    }
    return _press == Press::Scene;
}

AdPointerGate::Release AdPointerGate::Up(Engine::Vector2 point, Engine::Vector2 canvas) {
    Release release;
    release.toScene = _press == Press::Scene;
    release.closeAd = _press == Press::Close && TestAdPainter::CloseBox(canvas).Contains(point);
    _press = Press::None;
    return release;
}

bool AdPointerGate::CancelSceneFor(const Screens& screens) {
    if (_press != Press::Scene || !TestAdPainter::ShowsFullScreen(screens)) return false;
    // Nowhere makes later moves and the release skip the scene, and the next call return false, so
    // one press is cancelled once.
    _press = Press::Nowhere;
    return true;
}

}  // namespace Window

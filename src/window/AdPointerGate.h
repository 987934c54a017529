#pragma once
// Where the window's primary pointer goes while the test-mode ads are on screen. On the phone a
// full-screen ad is a window of its own over the app, and a banner a view of its own over it, so:
// - while a full-screen ad shows, no press reaches the scene; a press and release both inside the
//   close control's box (TestAdPainter::CloseBox) work that control;
// - a press on a shown banner does not reach the scene (the test banner does nothing with it);
// - moves and the release of a press go where the press went;
// - a press the scene had when a full-screen ad came up ends for the scene at once, away from
//   every widget (no click, a drag ends), and the rest of that gesture goes nowhere.
#include <vector>

#include "engine/Vector2.h"
#include "platform/standins/TestModeAdScreen.h"

namespace Window {

class AdPointerGate {
public:
    using Screens = std::vector<Platform::TestModeAdScreen>;

    // Points are in canvas units.
    // Whether the press goes to the scene.
    bool Down(Engine::Vector2 point, const Screens& screens, Engine::Vector2 canvas);
    // Whether the move goes to the scene.
    bool Move() const { return _press == Press::Scene; }
    struct Release {
        bool toScene = false;
        bool closeAd = false;  // the close control was clicked
    };
    Release Up(Engine::Vector2 point, Engine::Vector2 canvas);
    // Once per frame, before input: true when the scene's press must end now (a full-screen ad
    // came up during it).
    bool CancelSceneFor(const Screens& screens);

    // A point far from every widget, where a cancelled press is released.
    static constexpr Engine::Vector2 Away{-1e6f, -1e6f};

private:
    enum class Press { None, Scene, Close, Nowhere };
    Press _press = Press::None;
};

}  // namespace Window

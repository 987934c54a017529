#pragma once
// Draws what the test-mode ad SDKs have on screen, over the scene: the 320 x 50 banner at the
// bottom centre, and a full-screen ad over everything: the interstitial with its close control,
// the rewarded video with its countdown and its close control.
//
// Sizes of the SDKs are in density-independent units; the phone is taken as 360 of them wide, so
// the banner is as wide on the canvas as on a common phone. The close control's box is the one
// that the window's pointer works (CloseBox): drawing and hit testing share it.
#include <cairo.h>

#include <vector>

#include "platform/standins/TestModeAdScreen.h"
#include "window/CanvasFrame.h"

namespace Window {

class TextLayoutCache;

class TestAdPainter {
public:
    static constexpr double PhoneWidthDp = 360;

    // The screens of every SDK; a full-screen ad of any of them covers the canvas.
    // Captions' layouts come from `texts` when given.
    static void Draw(const std::vector<Platform::TestModeAdScreen>& screens, cairo_t* cr,
                     const CanvasFrame& frame, TextLayoutCache* texts = nullptr);

    static bool ShowsFullScreen(const std::vector<Platform::TestModeAdScreen>& screens);
    // The close control of a full-screen ad, in canvas units: top right, below the notch.
    static Engine::Rect CloseBox(Engine::Vector2 canvas);
    // The banner of a screen that shows one, in canvas units: bottom centre.
    static Engine::Rect BannerRect(const Platform::TestModeAdScreen& screen,
                                   Engine::Vector2 canvas);
    // Whether a canvas point lies on a banner that is shown.
    static bool OnBanner(const std::vector<Platform::TestModeAdScreen>& screens,
                         Engine::Vector2 point, Engine::Vector2 canvas);

private:
    static void DrawBanner(const Platform::TestModeAdScreen& screen, cairo_t* cr,
                           const CanvasFrame& frame, TextLayoutCache* texts);
    static void DrawFullScreen(const Platform::TestModeAdScreen& screen, cairo_t* cr,
                               const CanvasFrame& frame, TextLayoutCache* texts);
    static void DrawCloseControl(cairo_t* cr, const CanvasFrame& frame);
};

}  // namespace Window

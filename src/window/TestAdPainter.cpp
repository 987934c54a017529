/*
 * Paints test ads with cairo: first the visible banners, then at most one full-screen ad over
 * them, finished with its close control. Layout is worked out in canvas units with y growing
 * upwards, and CanvasFrame turns each rectangle into pixels just before it is drawn. Nothing is
 * kept between calls; the answers about hits come from the same rectangles as the drawing, so the
 * two agree.
 */
#include "window/TestAdPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "window/PangoText.h"
#include "window/RoundedRect.h"

namespace Window {

namespace {

using Platform::TestModeAdScreen;

constexpr Engine::Color White{1, 1, 1, 1};
constexpr Engine::Color Grey{0.62f, 0.67f, 0.72f, 1};
constexpr Engine::Color Dark{0.13f, 0.15f, 0.18f, 1};
constexpr Engine::Color BadgeYellow{0.98f, 0.75f, 0.18f, 1};

// Every id but "UnityAds" gives "AdMob", an empty one too.
std::string NetworkName(const std::string& network) {
    return network == "UnityAds" ? "Unity Ads" : "AdMob";
}

// cairo_fill clears the path, so the next shape starts from an empty one; the colour stays set as
// the source.
void Fill(cairo_t* cr, const Engine::Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
}

// A "Test Ad" badge with its top left at a canvas point, `height` canvas units high.
void DrawBadge(cairo_t* cr, const CanvasFrame& frame, float left, float top, float height,
               TextLayoutCache* texts) {
    // A Rect starts at its bottom edge, hence top - height. A height of 70 gives a badge 182 wide.
    const PixelBox box = frame.Box({left, top - height, height * 2.6f, height});
    RoundedRectPath(cr, box, box.h * 0.2);
    Fill(cr, BadgeYellow);
    PangoText::DrawCaption(cr, "Test Ad", box, box.h * 0.55, Dark, 1, PangoText::Align::Center,
                           true, texts);
}

}  // namespace

bool TestAdPainter::ShowsFullScreen(const std::vector<TestModeAdScreen>& screens) {
    for (const TestModeAdScreen& s : screens) {
        if (s.fullScreen != TestModeAdScreen::FullScreen::None) return true;
    }
    return false;
}

Engine::Rect TestAdPainter::CloseBox(Engine::Vector2 canvas) {
    const float size = canvas.x * 0.11f, margin = canvas.x * 0.04f, top = canvas.x * 0.12f;
    return {canvas.x - margin - size, canvas.y - top - size, size, size};
}

// On a canvas 1080 wide a unit is 3, so a 320 x 50 banner is 960 x 150 and starts at x = 60.
Engine::Rect TestAdPainter::BannerRect(const TestModeAdScreen& screen, Engine::Vector2 canvas) {
    const float unit = canvas.x / static_cast<float>(PhoneWidthDp);
    const float w = screen.bannerWidth * unit, h = screen.bannerHeight * unit;
    return {(canvas.x - w) / 2, 0, w, h};
}

// Looks at banners alone; whether a full-screen ad covers them is for ShowsFullScreen to tell.
bool TestAdPainter::OnBanner(const std::vector<TestModeAdScreen>& screens, Engine::Vector2 point,
                             Engine::Vector2 canvas) {
    for (const TestModeAdScreen& s : screens) {
        if (s.bannerVisible && BannerRect(s, canvas).Contains(point)) return true;
    }
    return false;
}

void TestAdPainter::Draw(const std::vector<TestModeAdScreen>& screens, cairo_t* cr,
                         const CanvasFrame& frame, TextLayoutCache* texts) {
    // The painters below change source, line width and line cap; the restore gives the caller's
    // back.
    cairo_save(cr);
    for (const TestModeAdScreen& s : screens) {
        if (s.bannerVisible) DrawBanner(s, cr, frame, texts);
    }
    // A second pass, so that a banner later in the list is not painted over a full-screen ad
    // earlier in it. The first such ad in the list wins.
    for (const TestModeAdScreen& s : screens) {
        if (s.fullScreen != TestModeAdScreen::FullScreen::None) {
            DrawFullScreen(s, cr, frame, texts);
            break;  // one full-screen ad at a time
        }
    }
    cairo_restore(cr);
}

void TestAdPainter::DrawBanner(const TestModeAdScreen& screen, cairo_t* cr,
                               const CanvasFrame& frame, TextLayoutCache* texts) {
    const Engine::Rect r = BannerRect(screen, frame.Canvas());
    const PixelBox box = frame.Box(r);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    Fill(cr, {0.96f, 0.97f, 0.98f, 1});
    // A stroke is centred on its path: half a pixel inwards, the one-pixel line stays inside the
    // filled box.
    cairo_rectangle(cr, box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1);
    cairo_set_source_rgb(cr, 0.55, 0.6, 0.66);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // With a banner 150 high the badge is 75 high and 195 wide, from 30 to 225 past the left edge,
    // and the caption starts at 240, clear of it.
    DrawBadge(cr, frame, r.x + r.height * 0.2f, r.y + r.height * 0.75f, r.height * 0.5f, texts);
    const float textLeft = r.x + r.height * 1.6f;
    // The two escaped bytes are the UTF-8 multiplication sign; the space after them ends the hex
    // escape, which would otherwise take in following hex digits.
    const std::string caption = NetworkName(screen.network) + " test banner " +
                                std::to_string(screen.bannerWidth) + " \xC3\x97 " +
                                std::to_string(screen.bannerHeight);
    PangoText::DrawCaption(
        cr, caption,
        frame.Box({textLeft, r.y, r.x + r.width - textLeft - r.height * 0.2f, r.height}),
        r.height * 0.28 * frame.Scale(), Dark, 1, PangoText::Align::Left, false, texts);
}

void TestAdPainter::DrawFullScreen(const TestModeAdScreen& screen, cairo_t* cr,
                                   const CanvasFrame& frame, TextLayoutCache* texts) {
    const Engine::Vector2 canvas = frame.Canvas();
    // An opaque fill, so neither the scene nor a banner shows through.
    const PixelBox all = frame.CanvasBox();
    cairo_rectangle(cr, all.x, all.y, all.w, all.h);
    Fill(cr, {0.05f, 0.07f, 0.09f, 1});

    const bool rewarded = screen.fullScreen == TestModeAdScreen::FullScreen::Rewarded;
    const float u = canvas.x / 1080;  // the layout below is made for a canvas 1080 wide
    // The "video" or picture: a panel in the middle.
    const Engine::Rect panel{90 * u, canvas.y / 2 - 200 * u, canvas.x - 180 * u, 560 * u};
    // On 1080 x 1920 the panel spans x 90 to 990 and y 760 to 1320.
    const PixelBox panelBox = frame.Box(panel);
    RoundedRectPath(cr, panelBox, 30 * u * frame.Scale());
    // Pattern coordinates are pixels with y growing downwards, so stop 0 is the panel's top.
    cairo_pattern_t* gradient =
        cairo_pattern_create_linear(0, panelBox.y, 0, panelBox.y + panelBox.h);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.16, 0.36, 0.62);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.29, 0.17, 0.47);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so the one from the create call is given
    // back here.
    cairo_pattern_destroy(gradient);
    PangoText::DrawCaption(cr, rewarded ? "Rewarded video" : "Interstitial", frame.Box(panel),
                           72 * u * frame.Scale(), White, 1, PangoText::Align::Center, true, texts);

    DrawBadge(cr, frame, 60 * u, canvas.y - 140 * u, 70 * u, texts);
    // Two rows of 100 units, ending 20 below the panel: the network's name in the upper, the unit
    // id in the lower.
    const Engine::Rect about{90 * u, panel.y - 220 * u, panel.width, 200 * u};
    PangoText::DrawCaption(cr, NetworkName(screen.network) + " test ad",
                           frame.Box({about.x, about.y + 100 * u, about.width, 100 * u}),
                           46 * u * frame.Scale(), White, 1, PangoText::Align::Center, false,
                           texts);
    PangoText::DrawCaption(cr, screen.unitId, frame.Box({about.x, about.y, about.width, 100 * u}),
                           34 * u * frame.Scale(), Grey, 1, PangoText::Align::Center, false, texts);

    if (rewarded) {
        // Rounds up, so 0.2 s left still reads 1 and "Reward earned" waits for zero. The tiny
        // subtraction keeps a rounding remainder from adding a second: 2.0000000001 gives 2, not
        // 3.
        const int left = static_cast<int>(std::ceil(screen.rewardSecondsLeft - 1e-9));
        const std::string countdown =
            left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned";
        PangoText::DrawCaption(
            cr, countdown,
            frame.Box({60 * u, panel.y + panel.height + 60 * u, canvas.x - 120 * u, 110 * u}),
            56 * u * frame.Scale(), left > 0 ? White : BadgeYellow, 1, PangoText::Align::Center,
            true, texts);
    }
    // Comes last to lie on top, and for a rewarded ad also while its countdown runs.
    DrawCloseControl(cr, frame);
}

// The disc fills CloseBox from edge to edge; the box's corners lie outside the disc but still
// belong to the box.
void TestAdPainter::DrawCloseControl(cairo_t* cr, const CanvasFrame& frame) {
    const PixelBox box = frame.Box(CloseBox(frame.Canvas()));
    const double cx = box.x + box.w / 2, cy = box.y + box.h / 2, r = box.w / 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    Fill(cr, {0.2f, 0.23f, 0.27f, 0.95f});
    // Each arm tip lies about 0.59 r from the centre, so the cross with its round caps stays
    // inside the disc.
    const double arm = r * 0.42;
    cairo_move_to(cr, cx - arm, cy - arm);
    cairo_line_to(cr, cx + arm, cy + arm);
    // This move starts a second subpath, so one stroke call draws both lines.
    cairo_move_to(cr, cx + arm, cy - arm);
    cairo_line_to(cr, cx - arm, cy + arm);
    cairo_set_line_width(cr, r * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

}  // namespace Window

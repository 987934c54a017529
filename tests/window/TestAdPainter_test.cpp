// The test-mode ads as the window and screenshots show them over a plain red scene: what covers
// what, where the close control is drawn (the box that the pointer works), the rewarded video's
// countdown and the banner's place.
#include "window/TestAdPainter.h"

#include <gtest/gtest.h>

#include "RenderShot.h"

namespace {

using Platform::TestModeAdScreen;
using RenderTest::Near;
using RenderTest::Shot;
using FullScreen = TestModeAdScreen::FullScreen;

// The same colour as RedScene's Back image, written once here and once in its JSON. The two must
// stay equal, since the counts below take anything unlike this red for something drawn over the
// scene.
constexpr unsigned SceneRed = 0xc03030;
constexpr Engine::Vector2 Canvas{1080, 1920};

std::unique_ptr<Engine::Scene> RedScene(const TestSupport::TempDir& dir) {
    return RenderTest::LoadText(dir, R"({"canvas": [1080, 1920], "objects": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#c03030"}]}]})");
}

// The seconds left default to 0, which for a rewarded video means that its countdown is over.
TestModeAdScreen FullScreenAd(FullScreen kind, double secondsLeft = 0) {
    TestModeAdScreen s;
    s.fullScreen = kind;
    s.network = "Admob";
    s.unitId = "test-unit";
    s.rewardSecondsLeft = secondsLeft;
    return s;
}

TEST(TestAdPainter, WithNothingOnScreenTheSceneShowsWhole) {
    TestSupport::TempDir dir;
    auto scene = RedScene(dir);
    Shot shot(*scene, Window::Overlays{{}, {TestModeAdScreen{}, TestModeAdScreen{}}});
    // The area keeps 4 units clear of the canvas edges, so blended border pixels can't count.
    EXPECT_EQ(shot.CountUnlike({4, 4, 1072, 1912}, SceneRed), 0);
}

class FullScreenAds : public ::testing::TestWithParam<FullScreen> {};

TEST_P(FullScreenAds, CoverTheSceneWithTheCloseControlInItsBox) {
    TestSupport::TempDir dir;
    auto scene = RedScene(dir);
    // The ad of the second SDK covers the scene as well as one of the first.
    Shot shot(*scene, Window::Overlays{{}, {TestModeAdScreen{}, FullScreenAd(GetParam(), 3)}});
    // One sample for each 4 x 4 units: 268 x 478 = 128104. An exact match means that not one
    // sample is still red.
    EXPECT_EQ(shot.CountUnlike({4, 4, 1072, 1912}, SceneRed), (1072 / 4) * (1912 / 4))
        << "the scene shows through";
    // The cross of the close control is white where its strokes meet; the box is round.
    const Engine::Rect close = Window::TestAdPainter::CloseBox(Canvas);
    EXPECT_TRUE(Near(shot.At(close.Center().x, close.Center().y), 0xffffff, 40))
        << std::hex << shot.At(close.Center().x, close.Center().y);
    // A fifth of the width left of the centre, between the strokes of the cross. Without this
    // check a plain white box would pass the one above.
    EXPECT_FALSE(Near(shot.At(close.x + close.width * 0.3f, close.Center().y), 0xffffff, 60));
    // Canvas y grows upwards. The box's right edge must lie past 972 of 1080, and its lower edge
    // above 1536 of 1920.
    EXPECT_GT(close.x + close.width, Canvas.x * 0.9f) << "the close control is at the right";
    EXPECT_GT(close.y, Canvas.y * 0.8f) << "the close control is at the top";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullScreenAds,
                         ::testing::Values(FullScreen::Interstitial, FullScreen::Rewarded),
                         [](const ::testing::TestParamInfo<FullScreen>& info) {
                             // Whatever isn't Interstitial is named Rewarded, so a third kind in
                             // Values needs a name of its own here: GoogleTest refuses duplicate
                             // names within a suite.
                             return info.param == FullScreen::Interstitial ? "Interstitial"
                                                                           : "Rewarded";
                         });

TEST(TestAdPainter, TheRewardedVideoCountsDown) {
    TestSupport::TempDir dir;
    auto scene = RedScene(dir);
    // The names are the seconds rounded up, 2.2 to three and 1.4 to two, though the checks ask
    // just for pictures that differ.
    const Shot three(*scene, Window::Overlays{{}, {FullScreenAd(FullScreen::Rewarded, 2.2)}});
    const Shot two(*scene, Window::Overlays{{}, {FullScreenAd(FullScreen::Rewarded, 1.4)}});
    const Shot done(*scene, Window::Overlays{{}, {FullScreenAd(FullScreen::Rewarded, 0)}});
    const Shot interstitial(*scene, Window::Overlays{{}, {FullScreenAd(FullScreen::Interstitial)}});
    // The countdown's line lies above the video panel.
    const Engine::Rect line{60, 1370, 960, 130};
    EXPECT_GT(three.CountDifferent(interstitial, line), 50) << "no countdown";
    // The bound is far lower than for the other pairs, because two running countdowns may differ
    // by a single digit.
    EXPECT_GT(three.CountDifferent(two, line), 5)
        << "the countdown does not follow the seconds left";
    EXPECT_GT(three.CountDifferent(done, line), 50) << "the end of the countdown looks the same";
}

TEST(TestAdPainter, TheBannerSitsAtTheBottomCentreAsWideAs320Of360Units) {
    TestSupport::TempDir dir;
    auto scene = RedScene(dir);
    TestModeAdScreen banner;
    banner.bannerVisible = true;
    banner.network = "UnityAds";
    // A 1080 wide canvas holds 360 units of 3 each, so 320 units give 960 and the height of 150 is
    // 50 units.
    const Engine::Rect r = Window::TestAdPainter::BannerRect(banner, Canvas);
    EXPECT_FLOAT_EQ(r.width, 960);
    EXPECT_FLOAT_EQ(r.height, 150);
    Shot shot(*scene, Window::Overlays{{}, {TestModeAdScreen{}, banner}});
    EXPECT_GT(shot.CountUnlike({r.x + 4, r.y + 4, r.width - 8, r.height - 8}, SceneRed), 2000);
    // A strip that starts 8 units above the banner, at y 158, and runs up to 758 must still be
    // plain scene.
    EXPECT_EQ(shot.CountUnlike({4, r.height + 8, 1072, 600}, SceneRed), 0)
        << "the banner reaches up into the scene";
    // The centred banner leaves (1080 - 960) / 2 = 60 on either side. x 30 and x 1050 are the
    // middles of those margins, at half the banner's height.
    EXPECT_TRUE(Near(shot.At(30, 75), SceneRed)) << "the banner is wider than 320 units";
    EXPECT_TRUE(Near(shot.At(1050, 75), SceneRed)) << "the banner is wider than 320 units";
}

}  // namespace

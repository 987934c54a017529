// Widgets whose state the painters draw beyond plain images and texts: toggles, dropdowns,
// scroll views, particle bursts and pictures that have no pixels here, each through the real
// renderer into a real PNG file.
#include <gtest/gtest.h>

#include "RenderShot.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Toggle.h"
#include "support/CaseNames.h"
#include "support/SceneDriver.h"
#include "window/DropdownPainter.h"
#include "window/ParticlePainter.h"
#include "window/TogglePainter.h"

namespace {

using RenderTest::LoadText;
using RenderTest::Near;
using RenderTest::Shot;

// Besides being the background of most scenes here, this stands for "no track" in the toggle
// cases.
constexpr unsigned Black = 0x000000;

// A black 400 x 400 canvas with one widget object "W" of the given size and components; the
// image asset "black" is a black picture.
std::unique_ptr<Engine::Scene> OneWidget(const TestSupport::TempDir& dir, const std::string& size,
                                         const std::string& components,
                                         const std::string& children = "[]") {
    // Written before the load, so that the file is there when the scene that names it is read.
    TestSupport::WriteSolidPng((dir.Path() / "black.png").string(), 8, 8, 0x000000ff);
    return LoadText(
        dir, R"({"canvas": [400, 400], "assets": {"images": {"black": "black.png"}}, "objects": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#000000"}]},
        {"name": "W", "rect": {"sizeDelta": )" +
                 size + R"(}, "components": )" + components + R"(, "children": )" + children +
                 "}]}");
}

// Packs a colour as 0xRRGGBB and drops its alpha. Components must lie in 0..1, as a larger one
// would spill into the next channel. Fractions are cut off, so 0.5 gives 127; compare the result
// with a tolerance.
unsigned Hex(const Engine::Color& c) {
    return (static_cast<unsigned>(c.r * 255) << 16) | (static_cast<unsigned>(c.g * 255) << 8) |
           static_cast<unsigned>(c.b * 255);
}

// The toggle's track in canvas units, for a 300 x 100 toggle at the centre of a 400 canvas.
Engine::Rect TrackOnCanvas() {
    // Track is asked for a box at the origin, so its result is relative to the toggle's top left
    // corner with y growing downwards.
    const Window::PixelBox t = Window::TogglePainter::Track({0, 0, 300, 100});
    // The toggle spans x 50..350 and y 150..250 on the canvas, where y grows upwards. Its top is
    // therefore 250, and the track's lower edge is found by going down from there: a track 20
    // below the top and 60 high would start at 250 - 20 - 60 = 170.
    return {static_cast<float>(50 + t.x), static_cast<float>(250 - t.y - t.h),
            static_cast<float>(t.w), static_cast<float>(t.h)};
}

// The cases fill this by position, and swapped bools would still compile, so keep the order of the
// fields in step with the table.
struct ToggleCase {
    const char* what;
    bool on;
    bool interactable;
    // Raw JSON, spliced into the component list ahead of the Toggle.
    const char* image;  // the Image component of the toggle
    bool knobRight;     // is the knob (near white) at the track's right end?
    bool knobLeft;
    unsigned trackColour;  // between the knob ends; Black: no track
};

// GoogleTest finds this through the type's namespace and prints the case's words on a failure
// instead of its raw bytes. It must stay in the same namespace as ToggleCase.
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.what; }

class ToggleSwitch : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleSwitch, ShowsTheStateAtTheRightEnd) {
    const ToggleCase& c = GetParam();
    TestSupport::TempDir dir;
    auto scene =
        OneWidget(dir, "[300, 100]", std::string("[") + c.image + R"(, {"type": "Toggle"}])");
    auto& toggle = *scene->Find("W")->GetComponent<Engine::Toggle>();
    toggle.SetIsOnWithoutNotify(c.on);
    toggle.interactable = c.interactable;
    Shot shot(*scene);
    const Engine::Rect t = TrackOnCanvas();
    const float cy = t.Center().y;
    // The knob's centre is looked for half a track height in from the end. Comparing with the flag
    // checks absence as well as presence. A dimmed knob counts as absent: at half alpha over
    // black, 0xf5f7fa comes to about 0x7a7b7d, far more than 30 away.
    EXPECT_EQ(Near(shot.At(t.x + t.width - t.height / 2, cy), 0xf5f7fa, 30), c.knobRight) << c.what;
    EXPECT_EQ(Near(shot.At(t.x + t.height / 2, cy), 0xf5f7fa, 30), c.knobLeft) << c.what;
    // Halfway along the track and a tenth of its height above the lower edge, away from both knob
    // positions.
    const unsigned middle = shot.At(t.Center().x, t.y + t.height * 0.1f);
    EXPECT_TRUE(Near(middle, c.trackColour, 30)) << c.what << std::hex << " " << middle;
}

// The dimmed case halves the three channels in one shift, and the mask removes the bit that each
// channel hands to the one below it: 0x010203 >> 1 is 0x008101, masked 0x000101. NameFromWhat
// makes the test names from the case's words, so these must stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Table, ToggleSwitch,
    ::testing::Values(ToggleCase{"on", true, true, R"({"type": "Image", "color": "#000000"})", true,
                                 false, Hex(Window::TogglePainter::OnTrack)},
                      ToggleCase{"off", false, true, R"({"type": "Image", "color": "#000000"})",
                                 false, true, Hex(Window::TogglePainter::OffTrack)},
                      // Half alpha over black: half as bright.
                      ToggleCase{"on, not interactable", true, false,
                                 R"({"type": "Image", "color": "#000000"})", false, false,
                                 Hex(Window::TogglePainter::OnTrack) >> 1 & 0x7f7f7f},
                      // A sprite shows the state: no switch over it.
                      ToggleCase{"with a sprite", true, true,
                                 R"({"type": "Image", "sprite": "black"})", false, false, Black}),
    TestSupport::NameFromWhat{});

TEST(DropdownPainter, ShowsTheSelectedOptionAndACaret) {
    TestSupport::TempDir dir;
    auto scene = OneWidget(dir, "[360, 80]",
                           R"([{"type": "Image", "color": "#000000"}, {"type": "Dropdown"}])");
    auto& dropdown = *scene->Find("W")->GetComponent<Engine::Dropdown>();
    dropdown.options = {{"English", nullptr}, {"Deutsch", nullptr}};
    // The dropdown covers x 20..380 and y 160..240. Both areas lie inside it and apart from each
    // other, so that text and caret can be judged separately.
    const Engine::Rect text{40, 170, 220, 60}, caret{320, 170, 50, 60};
    const Shot english(*scene);
    EXPECT_GT(english.CountUnlike(text, Black), 20) << "the selected option's text is missing";
    EXPECT_GT(english.CountUnlike(caret, Black), 3) << "the caret is missing";
    dropdown.SetValueWithoutNotify(1);
    const Shot german(*scene);
    EXPECT_GT(german.CountDifferent(english, text), 10) << "the text does not follow the selection";
    // Exactly equal: a new selection may change the text but not a single sample around the caret.
    EXPECT_EQ(german.CountDifferent(english, caret), 0);
}

// The closed and the open picture are compared over the same rows. The white cover would hide a
// list drawn at the dropdown's own place in the tree, so row colours showing there prove that the
// list is drawn after the tree.
TEST(DropdownPainter, AnOpenListShowsItsRowsOverTheTreeWhereTheRowsLie) {
    TestSupport::TempDir dir;
    // A 300 x 50 dropdown at the centre (y 175..225) over a white cover of its three rows, a child
    // of the dropdown and so drawn after it.
    auto scene = OneWidget(
        dir, "[300, 50]", R"([{"type": "Image", "color": "#000000"}, {"type": "Dropdown"}])",
        R"([{"name": "Cover", "rect": {"anchorMin": [0, -3], "anchorMax": [1, 0], "sizeDelta": [0, 0]},
        "components": [{"type": "Image", "color": "#ffffff", "raycastTarget": false}]}])");
    auto& dropdown = *scene->Find("W")->GetComponent<Engine::Dropdown>();
    dropdown.options = {{"English", nullptr}, {"Deutsch", nullptr}, {"Polska", nullptr}};
    // Row 1 is selected, not row 0, so the loop meets an ordinary row both before and after the
    // selected one.
    dropdown.SetValueWithoutNotify(1);
    scene->Frame(TestSupport::kFrame);
    const Shot closed(*scene);

    // The dropdown's centre. The cover spans y 25..175 and takes no raycasts, so it can't catch
    // the tap.
    TestSupport::SceneDriver(*scene).TapAt({200, 200});
    // Stops the test here, since the row checks below mean nothing while the list is closed.
    ASSERT_TRUE(dropdown.IsExpanded());
    const Shot open(*scene);
    for (int i = 0; i < 3; ++i) {
        const Engine::Rect row = dropdown.OptionRect(i);
        const Engine::Rect inside{row.x + 4, row.y + 4, row.width - 8,
                                  row.height - 8};  // off the blended edges
        EXPECT_EQ(closed.CountUnlike(inside, 0xffffff), 0) << "row " << i << " shows while closed";
        const unsigned fill =
            Hex(i == 1 ? Window::DropdownPainter::SelectedFill : Window::DropdownPainter::RowFill);
        // Near the row's right end, clear of the text, which is looked for in the 150 units from x
        // + 10 on.
        const unsigned at = open.At(row.x + row.width - 8, row.Center().y);
        EXPECT_TRUE(Near(at, fill, 30))
            << "row " << i << " is not filled where OptionRect is: " << std::hex << at;
        EXPECT_GT(open.CountUnlike({row.x + 10, row.y + 8, 150, row.height - 16}, fill), 10)
            << "row " << i << " has no text";
    }
    // y 10 is below the third row, which ends at 175 - 3 x 50 = 25. A fourth row would cover this
    // point.
    EXPECT_TRUE(Near(open.At(200, 10), Black)) << "the list reaches past its last row";
}

TEST(ScrollRectPainter, ContentShowsOnlyInsideTheViewport) {
    TestSupport::TempDir dir;
    // A 200 x 200 viewport at the centre whose white content is 1000 units wide, moved left.
    auto scene =
        OneWidget(dir, "[200, 200]", R"([{"type": "Image", "color": "#202020"},
        {"type": "ScrollRect", "content": "W/Content", "vertical": false}])",
                  R"([{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1],
        "pivot": [0, 0.5], "anchoredPosition": [-300, 0], "sizeDelta": [1000, 0]},
        "components": [{"type": "Image"}]}])");
    Shot shot(*scene);
    // The viewport spans x 100..300, and the content runs from 100 - 300 = -200 to 800. White here
    // shows that the content is drawn at all, without which the two black points would prove
    // nothing.
    EXPECT_TRUE(Near(shot.At(200, 200), 0xffffff)) << std::hex << shot.At(200, 200);
    // This point and the one at x 80 are 20 units outside the viewport but well within the
    // content, so they would be white if it weren't clipped.
    EXPECT_TRUE(Near(shot.At(320, 200), Black)) << "content to the right of the viewport shows";
    EXPECT_TRUE(Near(shot.At(80, 200), Black)) << "content to the left of the viewport shows";
}

TEST(ParticlePainter, APlayingEffectBurstsWhereTheCameraSeesIt) {
    TestSupport::TempDir dir;
    // The camera sees 10 world units over the canvas height: world (2, 0) is canvas (280, 200).
    auto scene = LoadText(dir, R"({"canvas": [400, 400], "objects": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#000000"}]},
        {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Spark", "components": [{"type": "ParticleSystem", "duration": 1, "position": [2, 0, 0]}]},
        {"name": "Cover", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#102030"}]}]})");
    // A square centred on the burst's place. Half the view is 5 world units high, so one unit is
    // 400 / 10 = 40 canvas units, and world x 2 lies at 200 + 2 x 40 = 280.
    const Engine::Rect around{200, 120, 160, 160};
    auto& effect = *scene->Find("Spark")->GetComponent<Engine::ParticleSystem>();
    // Must come before Play. It also shows that Cover, the last object, hides what is beneath it,
    // so whatever appears later was drawn above the UI.
    EXPECT_EQ(Shot(*scene).CountUnlike(around, 0x102030), 0) << "a stopped effect draws";
    effect.Play();
    scene->Frame(0.2f);
    const Shot early(*scene);
    EXPECT_GT(early.CountUnlike(around, 0x102030), 20) << "the burst is missing or under the UI";
    EXPECT_EQ(early.CountUnlike({4, 4, 150, 392}, 0x102030), 0)
        << "the burst is far from its place";
    // 0.7 s in total, still within the effect's duration of 1 s.
    scene->Frame(0.5f);
    EXPECT_GT(Shot(*scene).CountDifferent(early, around), 10) << "the burst does not move on";
}

TEST(ImagePainter, APictureWithoutPixelsDrawsAsAPlaceholder) {
    TestSupport::TempDir dir;
    auto scene = OneWidget(dir, "[200, 200]", R"([{"type": "Image"}])");
    // Just a name and a size, with no image file written for it, unlike the picture that OneWidget
    // makes.
    auto texture = std::make_shared<Engine::Texture>(Engine::Texture{"test-native-icon", 128, 128});
    scene->Find("W")->GetComponent<Engine::Image>()->sprite =
        Engine::Sprite::FromTexture(texture, {0, 0, 128, 128}, {0.5f, 0.5f});
    Shot shot(*scene);
    const Engine::Rect box{100, 100, 200, 200};
    // The box holds 50 x 50 = 2500 samples. More than 1000 must not be white and more than 2250
    // must not be black, which rules out both a plain white box and an empty place.
    EXPECT_GT(shot.CountUnlike(box, 0xffffff), 1000) << "drawn as a plain white box";
    EXPECT_GT(shot.CountUnlike(box, Black), (200 / 4) * (200 / 4) * 9 / 10) << "not drawn at all";
}

}  // namespace

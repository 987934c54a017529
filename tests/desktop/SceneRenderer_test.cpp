// Screenshots of scenes through the real renderer (Cairo, Pango with the installed fonts, PNG
// files): the key widgets are where the layout puts them and not blank. Colours are compared
// with a tolerance, never pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "scene/SceneLoader.h"
#include "scene/registry/BuiltInTypes.h"
#include "RenderShot.h"
#include "support/Files.h"

namespace {

// A small scene of one page (title, logo, install button, bar, open button) kept for these tests.
constexpr const char* DemoDir = ADDON_SOURCE_DIR "/tests/fixtures/simple-scene";

using RenderTest::LoadText;
using RenderTest::Near;
using RenderTest::Rgb;
using RenderTest::Shot;

// Loads a new copy for each caller, so a test that changes its scene (the fill amount, say) leaves
// the other tests alone.
std::unique_ptr<Engine::Scene> LoadDemo() {
    return SceneFile::SceneLoader(SceneFile::BuiltInTypes()).LoadDirectory(DemoDir, nullptr);
}

// Gives the rectangle in canvas units with y growing upwards, the same coordinates that Shot::At
// takes. The path must name an object of the scene, since the result of Find is used at once.
Engine::Rect RectOf(const Engine::Scene& scene, const std::string& path) {
    return scene.Find(path)->Transform().WorldRect();
}

// Three bytes, red, green, blue, without alpha. Near shifts the alpha away from its first argument
// only, so a pixel goes first and a constant like this one second.
constexpr unsigned Background = 0x1b2430;

}  // namespace

TEST(SceneRenderer, DemoPageShowsTitleLogoButtonAndBar) {
    auto scene = LoadDemo();
    Shot shot(*scene);
    EXPECT_TRUE(Near(shot.At(20, 20), Background)) << std::hex << shot.At(20, 20);

    const Engine::Rect title = RectOf(*scene, "Canvas/Page/Title");
    EXPECT_GT(shot.CountUnlike(title, Background), 40) << "the title is blank";
    const Engine::Rect description = RectOf(*scene, "Canvas/Page/Description");
    EXPECT_GT(shot.CountUnlike(description, Background), 40) << "the description is blank";

    // The logo's grass top and earth bottom.
    const Engine::Rect logo = RectOf(*scene, "Canvas/Page/Logo");
    const unsigned top = shot.At(logo.Center().x, logo.y + logo.height * 0.9f);
    const unsigned bottom = shot.At(logo.Center().x, logo.y + logo.height * 0.2f);
    EXPECT_GT((Rgb(top) >> 8) & 0xff, (Rgb(top) >> 16) & 0xff) << "green above: " << std::hex << top;
    EXPECT_GT((Rgb(bottom) >> 16) & 0xff, Rgb(bottom) & 0xff) << "brown below: " << std::hex << bottom;

    // The install button's tinted shape left of its label, and the bar's empty track.
    const Engine::Rect install = RectOf(*scene, "Canvas/Page/InstallButton");
    EXPECT_TRUE(Near(shot.At(install.x + 60, install.Center().y), 0x43a047)) << std::hex
                                                                            << shot.At(install.x + 60, install.Center().y);
    EXPECT_TRUE(Near(shot.At(install.x - 30, install.Center().y), Background));
    const Engine::Rect bar = RectOf(*scene, "Canvas/Page/ProgressBar");
    EXPECT_TRUE(Near(shot.At(bar.x + 20, bar.Center().y), 0x37474f));
    // The open button is inactive until an install ends.
    const Engine::Rect open = RectOf(*scene, "Canvas/Page/OpenButton");
    EXPECT_TRUE(Near(shot.At(open.x + 60, open.Center().y), Background));
}

TEST(SceneRenderer, FillAmountShowsPartOfTheBar) {
    auto scene = LoadDemo();
    // Must come before the Shot, which draws once, in its constructor; a later change to the scene
    // would not reach the picture.
    scene->Find("Canvas/Page/ProgressBar/Fill")->GetComponent<Engine::Image>()->SetFillAmount(0.5f);
    Shot shot(*scene);
    const Engine::Rect bar = RectOf(*scene, "Canvas/Page/ProgressBar");
    // With half the bar filled, the probes at a quarter and at three quarters of the width are
    // both a quarter away from the fill's end, out of reach of its anti-aliased edge.
    EXPECT_TRUE(Near(shot.At(bar.x + bar.width * 0.25f, bar.Center().y), 0x29b6f6));
    EXPECT_TRUE(Near(shot.At(bar.x + bar.width * 0.75f, bar.Center().y), 0x37474f));
}

TEST(SceneRenderer, ToastsShowNearTheBottom) {
    auto scene = LoadDemo();
    Shot plain(*scene);
    Shot toast(*scene, Desktop::Overlays{{"No internet connection"}, {}});
    // The band spans x 140 to 940 and y 100 to 260 in canvas units, 200 by 40 samples. The demo
    // page may draw there itself, so the toast has to add more than 100 differing samples to the
    // count of the plain shot.
    const Engine::Rect band{140, 100, 800, 160};
    EXPECT_GT(toast.CountUnlike(band, Background), plain.CountUnlike(band, Background) + 100);
}

// Widget state that changes what is drawn, on a white 100 x 100 square at the canvas centre.
struct StateCase {
    const char* what;
    // This string and the next three are pasted into the scene's JSON as they are. Components and
    // size are complete values and may not be empty.
    std::string components;  // of the square
    std::string size;        // the square's size delta
    // Follows the size inside the rect's braces, so it is either empty or starts with a comma, as
    // in , "rotationZ": 90. The object string below follows the same rule after the rect.
    std::string rect;        // more rect members
    std::string object;      // more object members
    bool centreWhite;        // is a point just up and right of the centre white?
    bool edgeWhite;          // is a point 30 units right of centre (inside the square) white?
    bool aboveWhite;         // is a point 80 units above the centre (outside the square) white?
};

// GoogleTest finds this function through the namespace of StateCase, so the two must stay
// together. Without it, a failing case would be printed as raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.what; }

class WidgetState : public ::testing::TestWithParam<StateCase> {};

TEST_P(WidgetState, DrawsAsItsStateSays) {
    const StateCase& c = GetParam();
    TestSupport::TempDir dir;
    auto scene = LoadText(dir, R"({"canvas": [400, 400], "objects": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#000000"}]},
        {"name": "Square", "rect": {"sizeDelta": )" + c.size + c.rect + "}" + c.object +
                                   R"(, "components": )" + c.components + "}]}");
    Shot shot(*scene);
    EXPECT_EQ(Near(shot.At(205, 205), 0xffffff), c.centreWhite) << c.what << std::hex << " " << shot.At(205, 205);
    EXPECT_EQ(Near(shot.At(230, 200), 0xffffff), c.edgeWhite) << c.what << std::hex << " " << shot.At(230, 200);
    EXPECT_EQ(Near(shot.At(200, 280), 0xffffff), c.aboveWhite) << c.what << std::hex << " " << shot.At(200, 280);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WidgetState,
    ::testing::Values(
        StateCase{"plain", R"([{"type": "Image"}])", "[100, 100]", "", "", true, true, false},
        StateCase{"alpha 0 group", R"([{"type": "Image"}, {"type": "CanvasGroup", "alpha": 0}])", "[100, 100]", "", "",
                  false, false, false},
        StateCase{"inactive", R"([{"type": "Image"}])", "[100, 100]", "", R"(, "active": false)", false, false,
                  false},
        StateCase{"horizontal fill past the middle", R"([{"type": "Image", "filled": true, "fillAmount": 0.6}])",
                  "[100, 100]", "", "", true, false, false},
        StateCase{"radial fill short of a quarter",
                  R"([{"type": "Image", "filled": true, "fillMethod": "Radial360", "fillAmount": 0.2}])", "[100, 100]",
                  "", "", true, false, false},
        StateCase{"radial fill past a quarter",
                  R"([{"type": "Image", "filled": true, "fillMethod": "Radial360", "fillAmount": 0.3}])", "[100, 100]",
                  "", "", true, true, false},
        StateCase{"tall bar turned a quarter", R"([{"type": "Image"}])", "[20, 300]", R"(, "rotationZ": 90)", "", true,
                  true, false},
        StateCase{"tall bar not turned", R"([{"type": "Image"}])", "[20, 300]", "", "", true, false, true}),
    [](const ::testing::TestParamInfo<StateCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// Draws the same scene twice with only the blur size changed, and watches one point 4 canvas
// units, or 2 pixels, on the black side of the edge. White can get there only by being spread
// across the edge.
TEST(SceneRenderer, BlurLayerSoftensWhatLiesUnderIt) {
    TestSupport::TempDir dir;
    // A hard black/white edge at x = 200 under a blur layer whose size the test turns.
    auto scene = LoadText(dir, R"({"canvas": [400, 400], "objects": [
        {"name": "Left", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#000000"}]},
        {"name": "Right", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#ffffff"}]},
        {"name": "Blur", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": [1, 1, 1, 0],
                         "material": {"shader": "UI/Blur", "floats": {"_Size": 0}}}]}]})");
    const unsigned sharp = Shot(*scene).At(196, 200);
    EXPECT_TRUE(Near(sharp, 0x000000)) << std::hex << sharp;
    // The reference leads to the material the scene itself draws with, so the new size takes
    // effect in the next Shot without loading the scene again.
    auto& material = *scene->Find("Blur")->GetComponent<Engine::Image>()->material;
    material.SetFloat(Engine::Material::PropertyToId("_Size"), 20);
    const unsigned soft = Shot(*scene).At(196, 200);
    // 0x30 is 48 of 255, twice the default tolerance of Near, so a pixel that passes here could
    // not also pass as the black seen before. One channel is enough, since the scene is black and
    // white.
    EXPECT_GT(Rgb(soft) & 0xff, 0x30u) << std::hex << soft;
}

// A window wider than the phone shows the canvas in the middle and black bands beside it; a side
// menu waiting beyond the canvas's left edge (as a closed one does) must not show in the band.
TEST(SceneRenderer, NothingIsDrawnBesideTheCanvas) {
    Engine::Scene scene(nullptr, {1080, 1920});
    auto& menu = scene.CreateObject("Menu");
    menu.Transform().anchorMin = {0, 0};
    menu.Transform().anchorMax = {0, 1};
    menu.Transform().pivot = {1, 0.5f};
    menu.Transform().sizeDelta = {760, 0};
    menu.AddComponent<Engine::Image>().color = {1, 1, 1, 1};
    auto& inside = scene.CreateObject("Inside");
    inside.Transform().anchorMin = inside.Transform().anchorMax = {0, 0.5f};
    inside.Transform().pivot = {0, 0.5f};
    inside.Transform().sizeDelta = {200, 200};
    inside.AddComponent<Engine::Image>().color = {1, 1, 1, 1};
    TestSupport::TempDir dir;
    const std::string file = (dir.Path() / "wide.png").string();
    // 1920 x 1920 pixels: the canvas at scale 1 from x 420 to 1500.
    Desktop::SceneRenderer().DrawToPng(scene, file, 1920, 1920);
    const TestSupport::PngImage image(file);
    for (int x : {10, 200, 400}) {
        for (int y : {100, 960, 1800}) EXPECT_TRUE(Near(image.Pixel(x, y), 0x000000)) << x << ", " << y;
    }
    EXPECT_TRUE(Near(image.Pixel(520, 960), 0xffffff));  // what lies on the canvas is drawn
}

// Screenshots of scenes through the real renderer (Cairo, Pango with the installed fonts, PNG
// files): the key widgets are where the layout puts them and not blank. Colours are compared
// with a tolerance, never pixel for pixel.
#include "window/SceneRenderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "RenderShot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scene/SceneLoader.h"
#include "support/CaseNames.h"
#include "support/Files.h"
#include "support/SceneDriver.h"
#include "system/AllTypes.h"

namespace {

// A small scene of one page (title, logo, install button, bar, open button) kept for these tests.
constexpr const char* DemoDir = ADDON_SOURCE_DIR "/tests/fixtures/simple-scene";

using RenderTest::LoadText;
using RenderTest::Near;
using RenderTest::Rgb;
using RenderTest::Shot;

std::unique_ptr<Engine::Scene> LoadDemo() {
    return SceneFile::SceneLoader(SceneFile::BuiltInTypes()).LoadDirectory(DemoDir, nullptr);
}

Engine::Rect RectOf(const Engine::Scene& scene, const std::string& path) {
    return scene.Find(path)->Transform().WorldRect();
}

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
    EXPECT_GT((Rgb(top) >> 8) & 0xff, (Rgb(top) >> 16) & 0xff)
        << "green above: " << std::hex << top;
    EXPECT_GT((Rgb(bottom) >> 16) & 0xff, Rgb(bottom) & 0xff)
        << "brown below: " << std::hex << bottom;

    // The install button's tinted shape left of its label, and the bar's empty track.
    const Engine::Rect install = RectOf(*scene, "Canvas/Page/InstallButton");
    EXPECT_TRUE(Near(shot.At(install.x + 60, install.Center().y), 0x43a047))
        << std::hex << shot.At(install.x + 60, install.Center().y);
    EXPECT_TRUE(Near(shot.At(install.x - 30, install.Center().y), Background));
    const Engine::Rect bar = RectOf(*scene, "Canvas/Page/ProgressBar");
    EXPECT_TRUE(Near(shot.At(bar.x + 20, bar.Center().y), 0x37474f));
    // The open button is inactive until an install ends.
    const Engine::Rect open = RectOf(*scene, "Canvas/Page/OpenButton");
    EXPECT_TRUE(Near(shot.At(open.x + 60, open.Center().y), Background));
}

TEST(SceneRenderer, FillAmountShowsPartOfTheBar) {
    auto scene = LoadDemo();
    scene->Find("Canvas/Page/ProgressBar/Fill")->GetComponent<Engine::Image>()->SetFillAmount(0.5f);
    Shot shot(*scene);
    const Engine::Rect bar = RectOf(*scene, "Canvas/Page/ProgressBar");
    EXPECT_TRUE(Near(shot.At(bar.x + bar.width * 0.25f, bar.Center().y), 0x29b6f6));
    EXPECT_TRUE(Near(shot.At(bar.x + bar.width * 0.75f, bar.Center().y), 0x37474f));
}

TEST(SceneRenderer, ToastsShowNearTheBottom) {
    auto scene = LoadDemo();
    Shot plain(*scene);
    Shot toast(*scene, Window::Overlays{{"No internet connection"}, {}});
    const Engine::Rect band{140, 100, 800, 160};
    EXPECT_GT(toast.CountUnlike(band, Background), plain.CountUnlike(band, Background) + 100);
}

// Widget state that changes what is drawn, on a white 100 x 100 square at the canvas centre.
struct StateCase {
    const char* what;
    std::string components;  // of the square
    std::string size;        // the square's size delta
    std::string rect;        // more rect members
    std::string object;      // more object members
    bool centreWhite;        // is a point just up and right of the centre white?
    bool edgeWhite;          // is a point 30 units right of centre (inside the square) white?
    bool aboveWhite;         // is a point 80 units above the centre (outside the square) white?
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.what; }

class WidgetState : public ::testing::TestWithParam<StateCase> {};

TEST_P(WidgetState, DrawsAsItsStateSays) {
    const StateCase& c = GetParam();
    TestSupport::TempDir dir;
    auto scene = LoadText(dir, R"({"canvas": [400, 400], "objects": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": "#000000"}]},
        {"name": "Square", "rect": {"sizeDelta": )" +
                                   c.size + c.rect + "}" + c.object + R"(, "components": )" +
                                   c.components + "}]}");
    Shot shot(*scene);
    EXPECT_EQ(Near(shot.At(205, 205), 0xffffff), c.centreWhite)
        << c.what << std::hex << " " << shot.At(205, 205);
    EXPECT_EQ(Near(shot.At(230, 200), 0xffffff), c.edgeWhite)
        << c.what << std::hex << " " << shot.At(230, 200);
    EXPECT_EQ(Near(shot.At(200, 280), 0xffffff), c.aboveWhite)
        << c.what << std::hex << " " << shot.At(200, 280);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WidgetState,
    ::testing::Values(
        StateCase{"plain", R"([{"type": "Image"}])", "[100, 100]", "", "", true, true, false},
        StateCase{"alpha 0 group", R"([{"type": "Image"}, {"type": "CanvasGroup", "alpha": 0}])",
                  "[100, 100]", "", "", false, false, false},
        StateCase{"inactive", R"([{"type": "Image"}])", "[100, 100]", "", R"(, "active": false)",
                  false, false, false},
        StateCase{"horizontal fill past the middle",
                  R"([{"type": "Image", "filled": true, "fillAmount": 0.6}])", "[100, 100]", "", "",
                  true, false, false},
        StateCase{
            "radial fill short of a quarter",
            R"([{"type": "Image", "filled": true, "fillMethod": "Radial360", "fillAmount": 0.2}])",
            "[100, 100]", "", "", true, false, false},
        StateCase{
            "radial fill past a quarter",
            R"([{"type": "Image", "filled": true, "fillMethod": "Radial360", "fillAmount": 0.3}])",
            "[100, 100]", "", "", true, true, false},
        StateCase{"tall bar turned a quarter", R"([{"type": "Image"}])", "[20, 300]",
                  R"(, "rotationZ": 90)", "", true, true, false},
        StateCase{"tall bar not turned", R"([{"type": "Image"}])", "[20, 300]", "", "", true, false,
                  true}),
    TestSupport::NameFromWhat{});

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
    auto& material = *scene->Find("Blur")->GetComponent<Engine::Image>()->material;
    material.SetFloat(Engine::Material::PropertyToId("_Size"), 20);
    const unsigned soft = Shot(*scene).At(196, 200);
    EXPECT_GT(Rgb(soft) & 0xff, 0x30u) << std::hex << soft;
}

// [Drawing only what changed] DrawChanges keeps one target across frames and redraws only the
// damage; after every change the target must hold exactly (byte for byte) what a full Draw by a
// new renderer makes of the same frame.
namespace {

class Canvas {
public:
    Canvas(int w, int h)
        : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
          _cr(cairo_create(_surface)) {}
    ~Canvas() {
        cairo_destroy(_cr);
        cairo_surface_destroy(_surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* Cr() const { return _cr; }
    std::vector<unsigned char> Bytes() const {
        cairo_surface_flush(_surface);
        const unsigned char* data = cairo_image_surface_get_data(_surface);
        return {data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(_surface)) *
                                 cairo_image_surface_get_height(_surface)};
    }

private:
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

// Pictures, text with a link, a toggle, a clipped scroll view, a turned and scaled panel, a
// faded group, a blur layer with a panel above it and a tap effect: every kind the painters know.
constexpr const char* ChangingScene = R"({"canvas": [400, 400],
    "assets": {"images": {"logo": "images/logo.png"}},
    "objects": [
    {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": "#1b2430"}]},
    {"name": "Logo", "rect": {"anchoredPosition": [-90, 120], "sizeDelta": [137.3, 91.7]},
     "components": [{"type": "Image", "sprite": "logo", "preserveAspect": true}]},
    {"name": "Title", "rect": {"anchoredPosition": [60, 150], "sizeDelta": [240, 60]},
     "components": [{"type": "Text", "text": "Grass <link=\"x\">pack</link> for the game", "fontSize": 22,
                     "color": "#eef2f6"}, {"type": "LinkInText"}]},
    {"name": "Switch", "rect": {"anchoredPosition": [100, 60], "sizeDelta": [160, 50]},
     "components": [{"type": "Toggle"}]},
    {"name": "View", "rect": {"anchoredPosition": [-80, -20], "sizeDelta": [200, 90]},
     "components": [{"type": "Image", "color": "#10161d"}, {"type": "ScrollRect", "content": "View/Content"}],
     "children": [{"name": "Content", "rect": {"sizeDelta": [300, 70]},
       "components": [{"type": "Image", "sprite": "logo", "color": "#c0e0ff"}],
       "children": [{"name": "Caption", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Text", "text": "scrolled words that reach past the view", "fontSize": 18}]}]}]},
    {"name": "Turned", "rect": {"anchoredPosition": [110, -10], "sizeDelta": [90, 40], "rotationZ": 20},
     "components": [{"type": "Image", "color": "#43a047"}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Text", "text": "Install", "fontSize": 16, "alignment": "Center"}]}]},
    {"name": "Faded", "rect": {"anchoredPosition": [0, -110], "sizeDelta": [380, 40]},
     "components": [{"type": "Image", "color": "#e53935"}, {"type": "CanvasGroup", "alpha": 0.6}]},
    {"name": "Blur", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.3], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": [0, 0, 0, 0.2],
                     "material": {"shader": "UI/Blur", "floats": {"_Size": 6}}}]},
    {"name": "Menu", "rect": {"anchoredPosition": [-110, -150], "sizeDelta": [160, 70]},
     "components": [{"type": "Image", "color": "#263240"}],
     "children": [{"name": "Item", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Text", "text": "Language", "fontSize": 20}]}]},
    {"name": "Spark", "components": [{"type": "ParticleSystem", "duration": 0.5, "position": [-1, 1, 0]}]}]})";

struct Change {
    const char* name;
    std::function<void(Engine::Scene&)> apply;
    // Redraws a part of the target (what it reaches, widened over whole texts, pictures and blurs
    // that it cuts, in a small and crowded canvas).
    bool local;
};

Engine::Image& ImageOf(Engine::Scene& s, const char* path) {
    return *s.Find(path)->GetComponent<Engine::Image>();
}
Engine::Text& TextOf(Engine::Scene& s, const char* path) {
    return *s.Find(path)->GetComponent<Engine::Text>();
}
void SetBlur(Engine::Scene& s, float size) {
    ImageOf(s, "Blur").material->SetFloat(Engine::Material::PropertyToId("_Size"), size);
}

// ChangingScene with the demo's logo in its assets, created and started.
std::unique_ptr<Engine::Scene> StartedChangingScene(const TestSupport::TempDir& dir) {
    std::filesystem::create_directories(dir.Path() / "images");
    std::filesystem::copy_file(std::string(DemoDir) + "/assets/images/logo.png",
                               dir.Path() / "images/logo.png");
    auto scene = LoadText(dir, ChangingScene);
    scene->Frame(TestSupport::kFrame);
    return scene;
}

}  // namespace

TEST(SceneRenderer, DrawingOnlyTheChangesGivesTheSamePixelsAsDrawingAll) {
    TestSupport::TempDir dir;
    auto scene = StartedChangingScene(dir);
    const int w = 300, h = 300;  // 0.75 of the canvas: positions fall between pixels
    Canvas kept(w, h);
    Window::SceneRenderer changes;
    ASSERT_EQ(changes.DrawChanges(*scene, kept.Cr(), w, h).Bounds(),
              (Window::PixelRect{0, 0, w, h}))
        << "the first frame draws everything";

    const std::vector<Change> table = {
        {"nothing", [](Engine::Scene&) {}, true},
        {"a colour",
         [](Engine::Scene& s) {
             ImageOf(s, "Faded").color = {0.2f, 0.4f, 0.9f, 1};
         },
         true},
        {"a text",
         [](Engine::Scene& s) {
             TextOf(s, "Title").text = "Grass pack, now <link=\"y\">longer</link> and wrapped";
         },
         true},
        {"a toggle",
         [](Engine::Scene& s) { s.Find("Switch")->GetComponent<Engine::Toggle>()->SetIsOn(true); },
         true},
        {"a scroll",
         [](Engine::Scene& s) {
             s.Find("View/Content")->Transform().anchoredPosition = {-37.3f, 5.1f};
         },
         true},
        {"a turn and a scale",
         [](Engine::Scene& s) {
             s.Find("Turned")->Transform().rotationZ = -33;
             s.Find("Turned")->Transform().localScale = {1.2f, 0.9f};
         },
         true},
        {"a group fading",
         [](Engine::Scene& s) {
             s.Find("Faded")->GetComponent<Engine::CanvasGroup>()->alpha = 0.25f;
         },
         true},
        {"an object going", [](Engine::Scene& s) { s.Find("Logo")->SetActive(false); }, true},
        {"an object coming back", [](Engine::Scene& s) { s.Find("Logo")->SetActive(true); }, true},
        {"a picture moving half a pixel",
         [](Engine::Scene& s) { s.Find("Logo")->Transform().anchoredPosition.x += 0.66f; }, true},
        {"a picture moving a whole pixel",
         [](Engine::Scene& s) { s.Find("Logo")->Transform().anchoredPosition.x += 4.0f / 3; },
         true},
        // Pictures drawn again where they stand: from their kept scaled copies.
        {"a text over the picture", [](Engine::Scene& s) { TextOf(s, "Title").text = "Grass"; },
         true},
        {"another text over the picture",
         [](Engine::Scene& s) { TextOf(s, "Title").text = "Grass pack"; }, true},
        {"a caption over a tinted picture",
         [](Engine::Scene& s) { TextOf(s, "View/Content/Caption").text = "one"; }, true},
        {"another caption over it",
         [](Engine::Scene& s) { TextOf(s, "View/Content/Caption").text = "two"; }, true},
        {"and one more", [](Engine::Scene& s) { TextOf(s, "View/Content/Caption").text = "three"; },
         true},
        {"a panel above the blur",
         [](Engine::Scene& s) {
             ImageOf(s, "Menu").color = {0.3f, 0.2f, 0.2f, 1};
         },
         true},
        {"a text above the blur", [](Engine::Scene& s) { TextOf(s, "Menu/Item").text = "Idioma"; },
         true},
        {"something under the blur",
         [](Engine::Scene& s) {
             ImageOf(s, "Faded").color = {0.9f, 0.9f, 0.1f, 1};
         },
         false},
        {"the blur's strength", [](Engine::Scene& s) { SetBlur(s, 11); }, false},
        {"a tap effect starting",
         [](Engine::Scene& s) { s.Find("Spark")->GetComponent<Engine::ParticleSystem>()->Play(); },
         false},
        {"the tap effect playing", [](Engine::Scene&) {}, false},
        {"the tap effect playing on", [](Engine::Scene& s) { s.Frame(0.2f); }, false},
        {"the tap effect ending", [](Engine::Scene& s) { s.Frame(0.5f); }, false},
        {"the canvas's background",
         [](Engine::Scene& s) {
             ImageOf(s, "Back").color = {0.1f, 0.1f, 0.1f, 1};
         },
         false},
    };
    for (const Change& change : table) {
        SCOPED_TRACE(change.name);
        change.apply(*scene);
        scene->Frame(TestSupport::kFrame);
        const Window::Damage damage = changes.DrawChanges(*scene, kept.Cr(), w, h);
        Canvas fresh(w, h);
        Window::SceneRenderer().Draw(*scene, fresh.Cr(), w, h);
        EXPECT_TRUE(kept.Bytes() == fresh.Bytes()) << "the kept target differs from a full drawing";
        if (std::string(change.name) == "nothing") {
            EXPECT_TRUE(damage.Empty()) << "an unchanged frame draws";
        } else {
            EXPECT_FALSE(damage.Empty()) << "a change draws nothing";
        }
        if (change.local) {
            long area = 0;
            for (const Window::PixelRect& r : damage.Rects()) area += r.Area();
            EXPECT_LT(area, w * h * 6 / 10) << "a small change redraws most of the target";
        }
    }
    EXPECT_GT(changes.Pictures().Made(), 0u) << "no picture was drawn from a kept copy";
}

TEST(SceneRenderer, AnIdleSceneDrawsNothingUntilSomethingChanges) {
    TestSupport::TempDir dir;
    auto scene = StartedChangingScene(dir);
    const int w = 200, h = 200;
    Canvas kept(w, h);
    Window::SceneRenderer renderer;
    EXPECT_FALSE(renderer.DrawChanges(*scene, kept.Cr(), w, h).Empty());
    const auto first = kept.Bytes();
    for (int i = 0; i < 30; ++i) {
        scene->Frame(TestSupport::kFrame);
        ASSERT_TRUE(renderer.DrawChanges(*scene, kept.Cr(), w, h).Empty())
            << "idle frame " << i << " draws";
    }
    EXPECT_TRUE(kept.Bytes() == first);
    const std::size_t shaped = renderer.Texts().Built();
    scene->Find("Switch")->GetComponent<Engine::Toggle>()->SetIsOn(true);
    scene->Frame(TestSupport::kFrame);
    const Window::Damage damage = renderer.DrawChanges(*scene, kept.Cr(), w, h);
    EXPECT_TRUE(damage.Intersects({150, 70, 1, 1})) << "the changed switch is not redrawn";
    EXPECT_FALSE(damage.Intersects({10, 190, 1, 1})) << "a corner far from the change is redrawn";
    EXPECT_EQ(renderer.Texts().Built(), shaped) << "unchanged labels were shaped again";
    EXPECT_TRUE(renderer.DrawChanges(*scene, kept.Cr(), w, h).Empty());
}

// A grid of pictures with texts over them, each reaching into its neighbours, and some cells
// turned: one small object moving by a pixel or less redraws its neighbourhood, never the grid
// that touches it neighbour by neighbour, and the target ends up as a full drawing makes it.
TEST(SceneRenderer, AMoveInADenseSceneRedrawsItsNeighbourhoodAsDrawingAllWould) {
    Engine::Scene scene(nullptr, {400, 400});
    std::vector<Engine::GameObject*> cells;
    for (int i = 0; i < 16 * 16; ++i) {
        auto& cell = scene.CreateObject("Cell");
        cell.Transform().anchorMin = cell.Transform().anchorMax = cell.Transform().pivot = {0, 0};
        cell.Transform().anchoredPosition = {float(i % 16) * 25, float(i / 16) * 25};
        cell.Transform().sizeDelta = {25, 25};
        if (i % 5 == 0) cell.Transform().rotationZ = 15;
        cell.AddComponent<Engine::Image>().color = {0.2f, 0.05f * float(i % 11), 0.6f, 1};
        auto& label = scene.CreateObject("Label", &cell);
        label.Transform().Stretch();
        auto& text = label.AddComponent<Engine::Text>();
        text.text = "Ag";
        text.fontSize = 24;
        cells.push_back(&cell);
    }
    scene.Frame(TestSupport::kFrame);
    const int w = 300, h = 300;  // 0.75 of the canvas: positions fall between pixels
    Canvas kept(w, h);
    Window::SceneRenderer changes;
    changes.DrawChanges(scene, kept.Cr(), w, h);
    Engine::RectTransform& moving = cells[8 * 16 + 7]->Transform();
    const std::vector<std::pair<const char*, Engine::Vector2>> moves = {
        {"a pixel right", {4.0f / 3, 0}},
        {"a pixel up", {0, 4.0f / 3}},
        {"half a pixel back", {-0.66f, -0.66f}},
    };
    for (const auto& [name, by] : moves) {
        SCOPED_TRACE(name);
        moving.anchoredPosition = moving.anchoredPosition + by;
        scene.Frame(TestSupport::kFrame);
        const Window::Damage damage = changes.DrawChanges(scene, kept.Cr(), w, h);
        Canvas fresh(w, h);
        Window::SceneRenderer().Draw(scene, fresh.Cr(), w, h);
        EXPECT_TRUE(kept.Bytes() == fresh.Bytes()) << "the kept target differs from a full drawing";
        long area = 0;
        for (const Window::PixelRect& r : damage.Rects()) area += r.Area();
        EXPECT_GT(area, 0) << "the move draws nothing";
        // The cell is 19 pixels wide; its text reaches about twice as far.
        EXPECT_LT(area, w * h / 10) << "a move of a small object redraws the cells around it";
    }
}

// A window wider than the phone shows the canvas in the middle and black bands beside it; a side
// menu waiting beyond the canvas's left edge (as a closed one does) must not show in the band.
TEST(SceneRenderer, NothingIsDrawnBesideTheCanvas) {
    TestSupport::TempDir dir;
    const auto scene = LoadText(dir, R"({"canvas": [1080, 1920], "objects": [
      {"name": "Menu", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [1, 0.5], "sizeDelta": [760, 0]},
       "components": [{"type": "Image", "color": "#ffffff"}]},
      {"name": "Inside", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [200, 200]},
       "components": [{"type": "Image", "color": "#ffffff"}]}
    ]})");
    const std::string file = (dir.Path() / "wide.png").string();
    // 1920 x 1920 pixels: the canvas at scale 1 from x 420 to 1500.
    Window::SceneRenderer().DrawToPng(*scene, file, 1920, 1920);
    const TestSupport::PngImage image(file);
    for (int x : {10, 200, 400}) {
        for (int y : {100, 960, 1800})
            EXPECT_TRUE(Near(image.Pixel(x, y), 0x000000)) << x << ", " << y;
    }
    EXPECT_TRUE(Near(image.Pixel(520, 960), 0xffffff));  // what lies on the canvas is drawn
}

// A page laid out as a column (layout group) in a clamped scroll view: children centred across,
// the column as wide as the view, and scrolling only when the column does not fit, through real
// routed drags.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/SceneDriver.h"

using namespace Engine;

namespace {

GameObject& Child(Scene& scene, GameObject& parent, const char* name, Vector2 size) {
    auto& o = scene.CreateObject(name, &parent);
    o.Transform().pivot = {0.5f, 0.5f};
    o.Transform().sizeDelta = size;
    return o;
}

}  // namespace

TEST(LayoutGroup, CentresChildrenAcrossAndKeepsItsWidthWhenAsked) {
    struct Case {
        const char* what;
        LayoutGroup::Alignment alignment;
        bool fitAcross;
        float firstLeft, secondLeft, width;
    };
    const Case cases[] = {
        {"start, fitted across: as before", LayoutGroup::Alignment::Start, true, 20, 20, 640},
        {"centred in its own width", LayoutGroup::Alignment::Center, false, 400, 200, 1000},
        {"centred, fitted across: around the widest", LayoutGroup::Alignment::Center, true, 220, 20, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene(nullptr, {1000, 1000});
        auto& column = scene.CreateObject("column");
        column.Transform().anchorMin = {0, 1};
        column.Transform().anchorMax = {1, 1};
        column.Transform().pivot = {0.5f, 1};
        column.Transform().sizeDelta = {0, 100};
        auto& group = column.AddComponent<LayoutGroup>();
        group.direction = LayoutGroup::Direction::Vertical;
        group.padding = {20, 20, 10, 30};
        group.spacing = 5;
        group.childAlignment = c.alignment;
        group.fitAcross = c.fitAcross;
        auto& a = Child(scene, column, "a", {200, 100});
        auto& b = Child(scene, column, "b", {600, 50});
        scene.Frame(0);
        const Rect own = column.Transform().WorldRect();
        EXPECT_FLOAT_EQ(a.Transform().WorldRect().x - own.x, c.firstLeft);
        EXPECT_FLOAT_EQ(b.Transform().WorldRect().x - own.x, c.secondLeft);
        EXPECT_FLOAT_EQ(own.width, c.width);
        EXPECT_FLOAT_EQ(own.height, 10 + 100 + 5 + 50 + 30);
        EXPECT_FLOAT_EQ(own.y + own.height - (a.Transform().WorldRect().y + 100), 10) << "the first child under the top padding";
    }
}

class ClampedScroll : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::Place(view, {0, 100, 1000, 800});  // y 100..900
        view.AddComponent<Image>();
        auto& ct = content.Transform();
        ct.anchorMin = {0, 1};
        ct.anchorMax = {1, 1};
        ct.pivot = {0.5f, 1};
        ct.sizeDelta = {0, 2000};
        scroll.content = &ct;
        scroll.horizontal = false;
        scroll.clamped = true;
        scene.Frame(0);
    }
    void Drag(float dy) { drive.Drag({500, 500}, {0, dy}, 10); }
    float Top() const { return content.Transform().WorldRect().y + content.Transform().WorldRect().height; }
    float Bottom() const { return content.Transform().WorldRect().y; }

    Scene scene{nullptr, {1000, 1000}};
    TestSupport::SceneDriver drive{scene};
    GameObject& view = scene.CreateObject("view");
    GameObject& content = scene.CreateObject("content", &view);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
};

TEST_F(ClampedScroll, ScrollsALongPageOnlyAsFarAsItsEnds) {
    EXPECT_FLOAT_EQ(Top(), 900);
    Drag(300);  // finger up: the page moves up
    EXPECT_FLOAT_EQ(Top(), 1200);
    Drag(5000);
    EXPECT_FLOAT_EQ(Bottom(), 100) << "the page's end stops at the view's bottom";
    Drag(-9000);
    EXPECT_FLOAT_EQ(Top(), 900) << "the page's start stops at the view's top";
}

TEST_F(ClampedScroll, APageThatFitsDoesNotMoveAndAShrunkPageComesBack) {
    Drag(700);
    ASSERT_FLOAT_EQ(Top(), 1600);
    content.Transform().sizeDelta = {0, 600};  // shorter than the view now (a language with less text)
    scene.Frame(0);
    EXPECT_FLOAT_EQ(Top(), 900);
    Drag(300);
    EXPECT_FLOAT_EQ(Top(), 900);
    Drag(-300);
    EXPECT_FLOAT_EQ(Top(), 900);
}

TEST(ScrollRect, UnclampedContentStaysWhereTheDragLeftIt) {
    Scene scene{nullptr, {1000, 1000}};
    auto& view = scene.CreateObject("view");
    view.Transform().sizeDelta = {400, 400};
    view.AddComponent<Image>();
    auto& content = scene.CreateObject("content", &view);
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content.Transform();
    scene.Frame(0);
    TestSupport::SceneDriver(scene).Drag({500, 500}, {{200, 0}, {200, -200}});
    EXPECT_EQ(content.Transform().anchoredPosition, (Vector2{400, -200}));
}

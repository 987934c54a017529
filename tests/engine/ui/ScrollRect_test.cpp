// A scroll view through real routed drags: a clamped one scrolls a long page only as far as its
// ends and a page that fits not at all; an unclamped one leaves the content where the drag left it.
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "support/SceneDriver.h"

using namespace Engine;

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
    float Top() const {
        return content.Transform().WorldRect().y + content.Transform().WorldRect().height;
    }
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
    content.Transform().sizeDelta = {0,
                                     600};  // shorter than the view now (a language with less text)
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

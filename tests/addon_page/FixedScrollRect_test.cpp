#include "addon_page/FixedScrollRect.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"

using Engine::Vector2;
using UI::FixedScrollRect;
using Positions = std::vector<Vector2>;

namespace {

// A carousel frame 300 x 200 at the canvas' lower left; its content is laid out by a horizontal
// layout group from the frame's top left. With four children 100 wide and spacing 200 the children
// sit at x = 0, 300, 600, 900 and the content is 1000 wide.
struct Carousel {
    explicit Carousel(int children, float childWidth = 100, float spacing = 200,
                      bool withControls = false) {
        TestSupport::Place(frame, {0, 0, 300, 200});
        frame.AddComponent<Engine::Image>();
        auto& ct = content.Transform();
        ct.anchorMin = ct.anchorMax = {0, 1};
        ct.pivot = {0, 1};
        content.AddComponent<Engine::LayoutGroup>().spacing = spacing;
        for (int i = 0; i < children; ++i) {
            auto& child = scene.CreateObject("shot" + std::to_string(i), &content);
            child.Transform().pivot = {0, 1};
            child.Transform().sizeDelta = {childWidth, 200};
            child.AddComponent<Engine::Image>();
        }
        auto& scroll = frame.AddComponent<Engine::ScrollRect>();
        scroll.content = &ct;
        scroll.horizontal = true;
        scroll.vertical = false;
        carousel = &frame.AddComponent<FixedScrollRect>();
        if (withControls) {
            carousel->previousControl = &scene.CreateObject("previous");
            carousel->nextControl = &scene.CreateObject("next");
        }
        // ImagePositions is read straight after construction, so the layout must be done by the
        // end of this frame, which lets no time pass.
        scene.Frame(0);
    }
    float X() const { return content.Transform().anchoredPosition.x; }
    // A drag on the frame: press, move by the given steps, release where the last step ended.
    void Drag(std::initializer_list<float> steps) {
        std::vector<Vector2> moves;
        for (float dx : steps) moves.push_back({dx, 0});
        drive.Drag({150, 100}, moves);
    }

    TestSupport::TestWorld world;
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene();
    Engine::Scene& scene = *ownScene;
    TestSupport::SceneDriver drive{scene};
    Engine::GameObject& frame = scene.CreateObject("frame");
    Engine::GameObject& content = scene.CreateObject("content", &frame);
    FixedScrollRect* carousel = nullptr;
};

}  // namespace

TEST(FixedScrollRect, PositionsStopWhereTheContentEnds) {
    struct Case {
        const char* name;
        int children;
        float childWidth, spacing;
        Positions expected;
    };
    // A child's offset, negated, is a position as long as it doesn't pass the end, which is frame
    // size minus content size and closes the list. For 1000 wide the end is 300 - 1000 = -700: 0,
    // -300 and -600 stay, -900 is dropped. A 150 wide content has its end at 300 - 150 = 150,
    // already right of 0, so only the end is left. When a child falls exactly on the end, the
    // position is listed twice.
    const Case cases[] = {
        {"300 frame, 1000 content", 4, 100, 200, {{0, 0}, {-300, 0}, {-600, 0}, {-700, 0}}},
        {"no children: the end alone (empty content, 0 x 0)", 0, 100, 200, {{300, 200}}},
        {"narrower than the frame", 2, 50, 50, {{150, 0}}},
        {"end equal to the last child", 2, 300, 0, {{0, 0}, {-300, 0}, {-300, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Carousel k(c.children, c.childWidth, c.spacing);
        EXPECT_EQ(k.carousel->ImagePositions(), c.expected);
        EXPECT_EQ(k.content.Transform().anchoredPosition,
                  k.carousel->ImagePositions()[k.carousel->NowImage()]);
    }
}

TEST(FixedScrollRect, ReleaseChoosesTheTargetByTheLastMovement) {
    struct Case {
        const char* name;
        int startPage;
        std::initializer_list<float> steps;
        int target;
    };
    // The nearest position is moved one further in the direction of the last step, within 0 to 3;
    // a last step of 0 adds nothing. Two steps of 30 right from -600 leave position 2 nearest, and
    // moving right takes it back to 1. With a single step of -650 the nearest only advances from 0
    // to 1, and the direction makes it 2.
    const Case cases[] = {
        // 200 left brings position 1 nearest; still moving left on release: one further.
        {"left past the midpoint, still moving", 0, {-100, -100}, 2},
        {"left, then still", 0, {-100, -100, 0}, 1},
        {"left a little, then still", 0, {-60, 0}, 0},
        {"right from the first", 0, {40, 40}, 0},
        {"right from the third", 2, {30, 30}, 1},
        {"left from the last stays on it", 3, {-20, -20}, 3},
        {"a long drag moves the nearest by one per event", 0, {-650}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Carousel k(4);
        k.carousel->SetPage(c.startPage);
        k.Drag(c.steps);
        EXPECT_TRUE(k.carousel->NeedLerp());
        EXPECT_EQ(k.carousel->NowImage(), c.target);
        k.drive.Frames(1, 0.1f);  // t reaches 1: there in one frame
        EXPECT_FLOAT_EQ(k.X(), k.carousel->ImagePositions()[c.target].x);
        EXPECT_FALSE(k.carousel->NeedLerp());
    }
}

TEST(FixedScrollRect, GlidesAShareOfTheWayEachFrameAndSnapsWhenClose) {
    Carousel k(4);
    k.carousel->NextImage();
    k.drive.Frames(1);
    const float t = 10.0f * TestSupport::kFrame;
    EXPECT_FLOAT_EQ(k.X(), -300 * t);
    k.drive.Frames(1);
    EXPECT_FLOAT_EQ(k.X(), -300 * t + (-300 + 300 * t) * t);
    int frames = 2;
    while (k.carousel->NeedLerp() && frames < 100) {
        const float before = k.X();
        k.drive.Frames(1);
        ++frames;
        if (k.carousel->NeedLerp()) {
            EXPECT_GT((k.X() + 300) * (k.X() + 300), 0.25f) << "at " << before;
        }
    }
    EXPECT_FALSE(k.carousel->NeedLerp());
    EXPECT_EQ(k.X(), -300);  // exactly on the target
    EXPECT_GT(frames, 20);
}

TEST(FixedScrollRect, GlideStandsStillWhileTimeIsStopped) {
    Carousel k(4);
    k.carousel->NextImage();
    k.drive.Frames(3);
    const float x = k.X();
    k.scene.GetTime().SetTimeScale(0);
    k.drive.Frames(30);
    EXPECT_EQ(k.X(), x);
    EXPECT_TRUE(k.carousel->NeedLerp());
    k.scene.GetTime().SetTimeScale(1);
    k.drive.Frames(1, 0.1f);
    EXPECT_EQ(k.X(), -300);
}

TEST(FixedScrollRect, PreviousAndNextStayInsideThePositions) {
    Carousel k(4);
    k.carousel->PreviousImage();
    EXPECT_EQ(k.carousel->NowImage(), 0);
    // No frame runs between the calls: each one counts on from the target index and not from where
    // the content is.
    for (int i = 0; i < 5; ++i) k.carousel->NextImage();
    EXPECT_EQ(k.carousel->NowImage(), 3);
    // 0.2 seconds would give a share of 2, yet the content lands on the target and not beyond it.
    k.drive.Frames(1, 0.2f);
    EXPECT_EQ(k.X(), -700);

    Carousel empty(0);
    empty.carousel->NextImage();
    empty.carousel->PreviousImage();
    empty.drive.Frames(1, 0.2f);
    EXPECT_EQ(empty.carousel->NowImage(), 0);
    EXPECT_EQ(empty.content.Transform().anchoredPosition, (Vector2{300, 200}));
}

TEST(FixedScrollRect, SetPageJumpsAtOnceAndRejectsIndicesOutsideThePositions) {
    Carousel k(4);
    k.carousel->SetPage(2);
    EXPECT_EQ(k.X(), -600);
    EXPECT_EQ(k.carousel->NowImage(), 2);
    EXPECT_FALSE(k.carousel->NeedLerp());
    for (int page : {4, -1, 100}) {
        SCOPED_TRACE(page);
        // 4 is the first index past the four positions. A refused index changes nothing, so place
        // and target survive the throw.
        EXPECT_THROW(k.carousel->SetPage(page), std::out_of_range);
        EXPECT_EQ(k.X(), -600);
        EXPECT_EQ(k.carousel->NowImage(), 2);
    }
    // A jump during a glide: the glide ends on its next frame, already at its target.
    k.carousel->NextImage();
    k.carousel->SetPage(1);
    k.drive.Frames(1);
    EXPECT_EQ(k.X(), -300);
    EXPECT_FALSE(k.carousel->NeedLerp());
}

TEST(FixedScrollRect, DragStartStopsAGlide) {
    Carousel k(4);
    k.carousel->NextImage();
    k.drive.Frames(2);
    auto& input = k.scene.GetInput();
    input.PointerDown({150, 100});
    input.PointerMove({170, 100});
    k.drive.Frames(1);
    EXPECT_FALSE(k.carousel->NeedLerp());
    const float held = k.X();
    k.drive.Frames(5);
    EXPECT_EQ(k.X(), held);
}

// The previous and next controls show only while there is a position that way: hidden at the
// first and the last, whichever way the carousel got there.
TEST(FixedScrollRect, ControlsHideAtTheFirstAndLastPosition) {
    Carousel c(4, 100, 200, true);  // positions x = 0, -300, -600, -700
    auto shown = [&] {
        return std::pair{c.carousel->previousControl->ActiveSelf(),
                         c.carousel->nextControl->ActiveSelf()};
    };
    EXPECT_EQ(shown(), std::pair(false, true)) << "at start, on the first position";
    // The controls follow the target index, so they change in the call itself, before any frame
    // has moved the content.
    c.carousel->NextImage();
    EXPECT_EQ(shown(), std::pair(true, true));
    c.carousel->SetPage(3);
    EXPECT_EQ(shown(), std::pair(true, false)) << "on the end position";
    c.carousel->NextImage();
    EXPECT_EQ(shown(), std::pair(true, false)) << "next at the end stays there";
    c.Drag({20, 20, 20});  // nearest is -600, and released moving right: one more back
    EXPECT_EQ(c.carousel->NowImage(), 1);
    EXPECT_EQ(shown(), std::pair(true, true));
    c.carousel->SetPage(0);
    EXPECT_EQ(shown(), std::pair(false, true));
    c.carousel->PreviousImage();
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST(FixedScrollRect, OneRestingPlaceHidesBothControls) {
    // No children leave the end as the single position, which is the first and the last at once.
    Carousel c(0, 100, 200, true);
    EXPECT_FALSE(c.carousel->previousControl->ActiveSelf());
    EXPECT_FALSE(c.carousel->nextControl->ActiveSelf());
}

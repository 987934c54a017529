/*
 * Drives a sliding menu frame by frame and checks its position, its reported state and its
 * openness from 0 (closed) to 1 (open). The fixture's listeners collect states in rec and openness
 * in progress, while the table tests build a new scene for each case. A first frame has to run
 * before Open, Close or a drag, because the menu starts in it. Glides advance with scene frames,
 * but drags move the menu at once. The expected numbers rest on a glide step that covers ten times
 * the frame time of the remaining distance, so 0.05 s covers half of it.
 */
#include "ui/side_menu/SideAndSlideMenu.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "support/EventRecorder.h"
#include "support/FailureRecorder.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"

using namespace UI::UIStates::SideAndSlideMenu;
using Engine::PointerEventData;
using Engine::Scene;
using Engine::Vector2;
using Enums::Placement;
using Enums::State;
using TestSupport::EventRecorder;
using Events = std::vector<std::string>;

namespace {

// Gives the word that rec stores for a state; a value other than Open or Close reads as Default.
const char* Name(State s) {
    return s == State::Open ? "Open" : s == State::Close ? "Close" : "Default";
}

// Fills in only the movement, so a handler fed with this event has to decide by delta alone.
PointerEventData Moved(Vector2 delta) {
    PointerEventData d;
    d.delta = delta;
    return d;
}

}  // namespace

class SideMenuTest : public ::testing::Test {
protected:
    // A 300 x 200 menu at (0, 0) in a 1000 x 1000 canvas.
    SideAndSlideMenu& Make(Placement placement, State startState = State::Close,
                           Vector2 size = {300, 200}) {
        // No frame runs here, so a test can still set optional fields on the menu before it
        // starts. The tests that build their own scene leave the Image out, as they call the
        // menu's methods directly instead of sending pointer input.
        auto& o = scene.CreateObject("menu");
        o.Transform().sizeDelta = size;
        o.AddComponent<Engine::Image>();
        menu = &o.AddComponent<SideAndSlideMenu>();
        menu->placement = placement;
        menu->startState = startState;
        // Both listeners are added before the first frame so that they also catch what the start
        // itself reports.
        menu->OnStateChange.Add([this](State s) { rec.Record(std::string("state ") + Name(s)); });
        menu->OnLerpProgress.Add([this](float p) { progress.push_back(p); });
        return *menu;
    }
    Vector2 Position() const { return menu->Object().Transform().anchoredPosition; }
    // Sixty half steps are more than a full glide needs: 300 units shrink to about 0.29 after ten
    // steps, which is inside the distance of 0.5 at which the menu snaps to its target.
    void Glide(int frames = 60, float dt = 0.05f) {
        TestSupport::SceneDriver(scene).Frames(frames, dt);
    }

    TestSupport::TestWorld world;
    // Declared after world and therefore destroyed before it, so the scene does not outlive the
    // world that made it.
    std::unique_ptr<Scene> ownScene = world.NewScene({1000, 1000});
    Scene& scene = *ownScene;
    SideAndSlideMenu* menu = nullptr;
    EventRecorder rec;
    std::vector<float> progress;
};

// The open position is one menu size away from the closed one along the placement's axis: the
// width of 300 for Left and Right, the height of 200 for Top and Bottom. The sign points into the
// canvas.
TEST_F(SideMenuTest, EachPlacementOpensTowardTheInsideAndGlidesToExactlyOpenAndClosed) {
    struct Case {
        Placement placement;
        Vector2 open;
    } cases[] = {{Placement::Left, {300, 0}},
                 {Placement::Right, {-300, 0}},
                 {Placement::Top, {0, -200}},
                 {Placement::Bottom, {0, 200}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        const auto own = world.NewScene({1000, 1000});
        Scene& s = *own;
        auto& o = s.CreateObject("menu");
        o.Transform().sizeDelta = {300, 200};
        auto& m = o.AddComponent<SideAndSlideMenu>();
        m.placement = c.placement;
        std::vector<float> seen;
        m.OnLerpProgress.Add([&](float p) { seen.push_back(p); });
        s.Frame(0.05f);
        m.Open();
        s.Frame(0.05f);  // t = 0.5: half of the way
        EXPECT_EQ(o.Transform().anchoredPosition, c.open * 0.5f);
        EXPECT_FLOAT_EQ(seen.back(), 0.5f);
        // Halving alone would only come close to the target. The exact comparisons below hold
        // because the last step snaps onto it.
        TestSupport::SceneDriver(s).Frames(30, 0.05f);
        EXPECT_EQ(o.Transform().anchoredPosition, c.open);
        EXPECT_EQ(seen.back(), 1.0f);
        m.Close();
        TestSupport::SceneDriver(s).Frames(30, 0.05f);
        EXPECT_EQ(o.Transform().anchoredPosition, (Vector2{0, 0}));
        EXPECT_EQ(seen.back(), 0.0f);
        const std::size_t count = seen.size();
        s.Frame(0.05f);
        EXPECT_EQ(seen.size(), count);  // idle: no more moves
    }
}

// Creating the scene leaves the state at Default; the first frame sets it. That frame yields two
// openness values: 0 from the start, which places the menu closed, and 0.5 from the glide step
// that follows.
TEST_F(SideMenuTest, StartSetsTheStartStateThenReportsClosedAndAnOpenStartGlidesFromTheFirstFrame) {
    Make(Placement::Left, State::Open);
    scene.Create();
    EXPECT_EQ(menu->State(), State::Default);
    scene.Frame(0.05f);  // start, then the first glide step in the frame hooks
    EXPECT_EQ(rec.Events(), (Events{"state Open"}));
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0], 0.0f);
    EXPECT_FLOAT_EQ(progress[1], 0.5f);
    Glide();
    EXPECT_EQ(progress.back(), 1.0f);
    // Open on an open menu: no event, no glide.
    progress.clear();
    menu->Open();
    Glide(2);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(rec.Events().size(), 1u);
}

// Covers the two ends of the step size: a scaled frame time of zero moves nothing, and a step of 1
// lands on the target at once.
TEST_F(SideMenuTest, TheGlideSnapsWithinTheMinimumAndStandsStillAtTimeScaleZero) {
    Make(Placement::Left);
    scene.Frame(0.05f);
    menu->Open();
    // Set after Open, so a glide is pending during the five frames and only the stopped time holds
    // it back.
    scene.GetTime().SetTimeScale(0);
    Glide(5);
    EXPECT_EQ(Position(), (Vector2{0, 0}));
    scene.GetTime().SetTimeScale(1);
    scene.Frame(0.1f);  // t = 1: a step of 0.1 s reaches the target in one frame
    EXPECT_EQ(Position(), (Vector2{300, 0}));
    // From 0.9 units away a step of 0.5 leaves 0.45 (squared 0.2025 <= 0.25): it snaps.
    menu->Object().Transform().anchoredPosition = {299.1f, 0};
    // Open does nothing on a menu that is already open, so Close comes first to make the second
    // Open start a new glide. No frame runs between them, and the menu stays at 299.1.
    menu->Close();
    menu->Open();
    progress.clear();
    scene.Frame(0.05f);
    EXPECT_EQ(Position(), (Vector2{300, 0}));
    // A single value of exactly 1 shows that the snap happened in this frame: without it the menu
    // would stand at 299.55 and report slightly less.
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
}

// A release with movement along the menu's axis follows the direction of that movement, whatever
// the position. Without such movement the nearer end wins, and a tie closes: a left menu at 150 of
// 300 closes, at 151 it opens.
TEST_F(SideMenuTest, DragsOpenTheMenuStayWithinTheBordersAndReleaseDecidesByTheLastMovement) {
    // The second and fourth cases release far beyond halfway yet expect Close, which separates the
    // direction rule from the position rule. In the last case the movement of 50 runs across the
    // axis, so it counts as still, and 200 of 300 is nearer open.
    struct Case {
        const char* name;
        Placement placement;
        Vector2 dragBy;    // moved before the release
        Vector2 lastMove;  // the last movement at the release
        State expected;
    } cases[] = {
        {"right menu, released moving left", Placement::Right, {-100, 0}, {-3, 0}, State::Open},
        {"right menu, released moving right", Placement::Right, {-250, 0}, {4, 0}, State::Close},
        {"top menu, released moving down", Placement::Top, {0, -20}, {0, -1}, State::Open},
        {"top menu, released moving up", Placement::Top, {0, -190}, {0, 2}, State::Close},
        {"left menu, still, exactly halfway", Placement::Left, {150, 0}, {0, 0}, State::Close},
        {"left menu, still, nearer open", Placement::Left, {151, 0}, {0, 0}, State::Open},
        {"bottom menu, still, nearer closed", Placement::Bottom, {0, 99}, {0, 0}, State::Close},
        {"left menu, across movement only", Placement::Left, {200, 0}, {0, 50}, State::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto own = world.NewScene({1000, 1000});
        Scene& s = *own;
        auto& o = s.CreateObject("menu");
        o.Transform().sizeDelta = {300, 200};
        auto& m = o.AddComponent<SideAndSlideMenu>();
        m.placement = c.placement;
        s.Frame(0.05f);
        m.OnBeginDrag(Moved({}));
        // Beginning a drag on a closed menu already reports it as open, before any movement; the
        // release may take that back.
        EXPECT_EQ(m.State(), State::Open);
        m.OnDrag(Moved(c.dragBy));
        m.OnEndDrag(Moved(c.lastMove));
        EXPECT_EQ(m.State(), c.expected);
        TestSupport::SceneDriver(s).Frames(40, 0.05f);
        const bool open = c.expected == State::Open;
        // Picks x for Left and Right and y for the others. The comparison relies on Left and Right
        // coming before Top and Bottom in the enum, so reordering the enum would check the wrong
        // axis.
        const float axisAt =
            o.Transform().anchoredPosition[c.placement <= Placement::Right ? 0 : 1];
        EXPECT_EQ(std::abs(axisAt), open ? (c.placement <= Placement::Right ? 300 : 200) : 0);
    }
}

// No frame runs between the drags, so both openness values come straight from OnDrag. They are
// taken from the limited position: 900 counts as 300 and gives 1, and going back by 2000 stops at
// 0.
TEST_F(SideMenuTest, ADragBeyondTheBordersStopsThereAndTheOpennessStaysWithinZeroAndOne) {
    Make(Placement::Left);
    scene.Frame(0.05f);
    progress.clear();
    menu->OnBeginDrag(Moved({}));
    menu->OnDrag(Moved({900, 33}));
    EXPECT_EQ(Position(), (Vector2{300, 0}));  // the other axis is not moved by drags
    menu->OnDrag(Moved({-2000, 0}));
    EXPECT_EQ(Position(), (Vector2{0, 0}));
    EXPECT_EQ(progress, (std::vector<float>{1.0f, 0.0f}));
}

// Begin-drag reports a state only when it changes one. Here the menu is already Open, so rec stays
// empty and the running glide goes on during the drag.
TEST_F(SideMenuTest, ADragStartedDuringAGlideKeepsTheStateAndTheGlideKeepsPulling) {
    Make(Placement::Left);
    scene.Frame(0.05f);
    menu->Open();
    menu->Close();  // gliding toward closed (already there, but the glide runs until a frame ends
                    // it)
    menu->Open();
    scene.Frame(0.05f);  // at 150, gliding open
    rec.Clear();
    menu->OnBeginDrag(Moved({}));
    EXPECT_TRUE(rec.Events().empty());
    menu->OnDrag(Moved({-100, 0}));
    EXPECT_EQ(Position(), (Vector2{50, 0}));
    // The step starts from where the drag left the menu: half of the 250 units between 50 and 300
    // is 125, which gives 175.
    scene.Frame(0.05f);  // still pulled open
    EXPECT_EQ(Position(), (Vector2{175, 0}));
    menu->OnEndDrag(Moved({-5, 0}));
    EXPECT_EQ(rec.Events(), (Events{"state Close"}));
}

// The overlay's own alpha of 0.8 is its value at fully open, so half open shows 0.4; the blur size
// likewise runs from 0 to maxBlur, 6 giving 3.
TEST_F(SideMenuTest, TheOptionalWidgetsFollowTheOpenness) {
    auto& overlay = scene.CreateObject("overlay").AddComponent<Engine::Image>();
    overlay.color.a = 0.8f;
    overlay.Object().SetActive(false);
    // Two images share this material. The menu must give its blur image a separate one with the
    // same shader, or the changing blur size would also reach the other image.
    auto shared = std::make_shared<Engine::Material>("UI/Blur");
    auto& blur = scene.CreateObject("blur").AddComponent<Engine::Image>();
    blur.material = shared;
    auto& other = scene.CreateObject("other").AddComponent<Engine::Image>();
    other.material = shared;
    auto& closeArea = scene.CreateObject("close").AddComponent<Engine::Image>();
    Make(Placement::Left);
    menu->overlayImage = &overlay;
    menu->blurImage = &blur;
    menu->maxBlur = 6;
    menu->overlayCloseButton = &closeArea;
    // The fields are wired before this call because the menu prepares them while the scene is
    // created: it activates the overlay and makes the close area ignore pointers.
    scene.Create();
    EXPECT_TRUE(overlay.Object().ActiveSelf());
    EXPECT_FALSE(closeArea.raycastTarget);
    EXPECT_NE(blur.material, shared);
    const int size = Engine::Material::PropertyToId("_Size");

    scene.Frame(0.05f);
    menu->Open();
    // The close area takes pointers as soon as Open returns, without waiting for a frame.
    EXPECT_TRUE(closeArea.raycastTarget);
    scene.Frame(0.05f);  // half open
    EXPECT_FLOAT_EQ(overlay.color.a, 0.4f);
    EXPECT_FLOAT_EQ(blur.material->GetFloat(size), 3);
    EXPECT_FALSE(shared->HasFloat(size));
    EXPECT_EQ(blur.material->shader, "UI/Blur");
    menu->Close();
    Glide();
    EXPECT_FALSE(closeArea.raycastTarget);
    EXPECT_FLOAT_EQ(overlay.color.a, 0);
    EXPECT_FLOAT_EQ(blur.material->GetFloat(size), 0);
}

TEST_F(SideMenuTest, AnUnknownPlacementFailsTheStartAndAZeroSizeMenuReportsItsState) {
    std::vector<std::string> failures;
    {
        TestSupport::FailureRecorder unobserved;
        // The value 4 matches none of the four placements. The start fails before a state is set
        // or an openness reported.
        Make(static_cast<Placement>(4));
        scene.Frame(0.05f);
        // Copied out because the recorder ends with this block, while the checks come after it.
        failures = unobserved.failures;
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Unknown Placement"), std::string::npos);
    EXPECT_EQ(menu->State(), State::Default);
    EXPECT_TRUE(progress.empty());

    const auto own = world.NewScene({1000, 1000});
    Scene& s = *own;
    auto& o = s.CreateObject("flat");
    // With a width of 0 the open and closed positions coincide, so openness cannot come from a
    // distance divided by the width. It follows the state instead: the last two values are 1 for
    // Open and 0 for Close.
    o.Transform().sizeDelta = {0, 200};
    auto& flat = o.AddComponent<SideAndSlideMenu>();
    std::vector<float> seen;
    flat.OnLerpProgress.Add([&](float p) { seen.push_back(p); });
    s.Frame(0.05f);
    flat.Open();
    s.Frame(0.05f);
    flat.Close();
    s.Frame(0.05f);
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 1, 0}));
    EXPECT_EQ(o.Transform().anchoredPosition, (Vector2{0, 0}));
}

// Sends the drag through the scene's input instead of calling the handlers, so hit testing and the
// order of begin, drag and end are covered too.
TEST_F(SideMenuTest, RoutedPointerInputDragsTheMenu) {
    Make(Placement::Left);
    scene.Frame(0.05f);
    auto& input = scene.GetInput();
    input.PointerDown({500, 500});  // the menu covers 350..650 x 400..600
    input.PointerMove({540, 500});
    input.PointerMove({600, 500});
    scene.Frame(TestSupport::kFrame);
    EXPECT_EQ(menu->State(), State::Open);
    // The moves of 40 and 60 add up to 100. The exact value also shows that opening by a drag
    // starts no glide, which would have pulled the menu further within this frame.
    EXPECT_FLOAT_EQ(Position().x, 100);  // both moves; the drag starts with the first
    input.PointerUp({590, 500});         // released moving back toward closed
    scene.Frame(TestSupport::kFrame);
    EXPECT_EQ(menu->State(), State::Close);
    Glide();
    EXPECT_EQ(Position(), (Vector2{0, 0}));
}

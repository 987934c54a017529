/*
 * Checks how queued pointer and key input becomes clicks, drags and captured presses once the
 * scene runs a frame. The tests place boxes on a 1000 x 1000 canvas, tap through the fixture or
 * queue single moves on the Input, and compare what the widgets log. The capture test follows one
 * holder through a press already under way, a captured press, a release and a switch to inactive.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EventRecorder.h"
#include "support/SceneDriver.h"

using namespace Engine;
using TestSupport::EventRecorder;
using TestSupport::PlaceBox;
using Events = std::vector<std::string>;

namespace {

// Logs the x movement of each drag event, which shows both how many events came and how the
// distance was shared among them.
struct DragProbe : ComponentOf<DragProbe>, IBeginDragHandler, IDragHandler, IEndDragHandler {
    EventRecorder* rec = nullptr;
    void OnBeginDrag(const PointerEventData&) override { rec->Record("begin"); }
    void OnDrag(const PointerEventData& d) override {
        rec->Record("drag " + std::to_string(int(d.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { rec->Record("end"); }
};

// Captures the pointer on request and records the captured clicks it gets.
struct CaptureProbe : ComponentOf<CaptureProbe>, IPointerCaptureHandler {
    EventRecorder* rec = nullptr;
    void OnCapturedClick(const PointerEventData& d) override {
        // Gives press and release x, such as 300>400. The extra note appears only if the press is
        // credited to another object, and then the comparison in the test fails.
        rec->Record("captured " + std::to_string(int(d.pressPosition.x)) + ">" +
                    std::to_string(int(d.position.x)) +
                    (d.pressed == &Object() ? "" : " (pressed is not the capturer)"));
    }
};

}  // namespace

class InputTest : public ::testing::Test {
protected:
    void Tap(Vector2 p) { drive.TapAt(p); }
    Scene scene{nullptr, {1000, 1000}};
    // Must stay below scene, since members are initialised in the order of their declaration and
    // this one is built from it.
    TestSupport::SceneDriver drive{scene};
    EventRecorder rec;
};

TEST_F(InputTest, ClickGoesToTopMostWidgetAndItsButton) {
    auto& back = PlaceBox(scene, "back", {0, 0, 1000, 1000});
    // Placed later, so it lies on top where the boxes overlap: (150, 150) hits front, while (500,
    // 500) finds only back.
    auto& front = PlaceBox(scene, "front", {100, 100, 200, 200});
    back.AddComponent<Button>().OnClick.Add([&] { rec.Record("back"); });
    front.AddComponent<Button>().OnClick.Add([&] { rec.Record("front"); });
    Tap({150, 150});
    Tap({500, 500});
    EXPECT_EQ(rec.Events(), (Events{"front", "back"}));
    EXPECT_EQ(scene.GetInput().Raycast({150, 150}), &front);
}

TEST_F(InputTest,
       GroupThatDoesNotBlockRaycastsLetsPressesThroughAndNonInteractableButtonIgnoresClick) {
    auto& back = PlaceBox(scene, "back", {0, 0, 1000, 1000});
    auto& overlay = PlaceBox(scene, "overlay", {0, 0, 1000, 1000});
    // The overlay covers back completely, so the first tap reaches the button only because this is
    // off. The second tap takes the same way and is dropped by the button itself.
    overlay.AddComponent<CanvasGroup>().blocksRaycasts = false;
    auto& button = back.AddComponent<Button>();
    button.OnClick.Add([&] { rec.Record("back"); });
    Tap({10, 10});
    button.interactable = false;
    Tap({10, 10});
    EXPECT_EQ(rec.Events(), (Events{"back"}));
}

TEST_F(InputTest, DragPastThresholdBeginsDragsAndEndsWithoutClick) {
    auto& panel = PlaceBox(scene, "panel", {0, 0, 1000, 1000});
    auto& child = PlaceBox(scene, "child", {0, 0, 500, 500}, &panel);
    // The press lands on the child, but the drag goes to this handler on its parent, and the
    // child's button gets no click.
    panel.AddComponent<DragProbe>().rec = &rec;
    child.AddComponent<Button>().OnClick.Add([&] { rec.Record("click"); });
    auto& in = scene.GetInput();
    in.PointerDown({100, 100});
    // A move of 5 stays below the threshold and begins nothing. The next one does, with a delta
    // counted from here: 130 - 105 = 25, then 160 - 130 = 30.
    in.PointerMove({105, 100});
    in.PointerMove({130, 100});
    in.PointerMove({160, 100});
    in.PointerUp({160, 100});
    drive.Frames(1);
    EXPECT_EQ(rec.Events(), (Events{"begin", "drag 25", "drag 30", "end"}));
}

TEST_F(InputTest, PolledPointerAndBackKeyDescribeOnlyThisFrame) {
    auto& in = scene.GetInput();
    in.PointerDown({1, 2});
    in.PressBack();
    drive.Frames(1);
    EXPECT_TRUE(in.PrimaryPointerDownThisFrame());
    EXPECT_TRUE(in.BackKeyDownThisFrame());
    EXPECT_EQ(in.PointerPosition(), (Vector2{1, 2}));
    // No new input is queued, so the flags for this frame clear, while the pointer still counts as
    // held because it was never released.
    drive.Frames(1);
    EXPECT_FALSE(in.PrimaryPointerDownThisFrame());
    EXPECT_FALSE(in.BackKeyDownThisFrame());
    EXPECT_TRUE(in.PrimaryPointerHeld());
}

TEST_F(InputTest, PointerCaptureTakesTheNextWholePressBeforeTheRaycast) {
    auto& back = PlaceBox(scene, "back", {0, 0, 1000, 1000});
    back.AddComponent<Button>().OnClick.Add([&] { rec.Record("back"); });
    back.AddComponent<DragProbe>().rec = &rec;
    // Small and far from the presses below, so a click can reach its probe only through the
    // capture.
    auto& holder = PlaceBox(scene, "holder", {0, 0, 10, 10});
    auto& probe = holder.AddComponent<CaptureProbe>();
    probe.rec = &rec;
    auto& in = scene.GetInput();

    // A press already held when the capture starts stays with the raycast.
    in.PointerDown({500, 500});
    drive.Frames(1);
    in.CapturePointer(probe);
    in.PointerUp({500, 500});
    drive.Frames(1);
    EXPECT_EQ(in.PointerCapturer(), &probe);

    // The next press, far from the capturer and dragged: no drag, no click, one captured click.
    in.PointerDown({300, 300});
    drive.Frames(1);
    EXPECT_EQ(in.PointerCapturer(), &probe) << "the capture ends before its press does";
    in.PointerMove({400, 300});
    in.PointerUp({400, 300});
    drive.Frames(1);
    // One captured press uses up the capture; no ReleasePointer call is needed.
    EXPECT_EQ(in.PointerCapturer(), nullptr);
    Tap({300, 300});  // routed as usual again

    // Released, or on an inactive object: the press is routed as if there were no capture.
    in.CapturePointer(probe);
    in.ReleasePointer(back.AddComponent<CaptureProbe>());  // someone else's release changes nothing
    EXPECT_EQ(in.PointerCapturer(), &probe);
    in.ReleasePointer(probe);
    Tap({600, 600});
    in.CapturePointer(probe);
    holder.SetActive(false);
    Tap({700, 700});
    EXPECT_EQ(in.PointerCapturer(), nullptr);

    // One back for the press held before the capture, then the captured click, then one for each
    // tap at 300, 600 and 700. A drag that reached back's DragProbe would show up here as well.
    EXPECT_EQ(rec.Events(), (Events{"back", "captured 300>400", "back", "back", "back"}));
    EXPECT_THROW(in.CapturePointer(back.AddComponent<Image>()), std::logic_error);
}

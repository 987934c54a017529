/*
 * Drives tweens through scene frames and checks the values they write, when they begin and finish,
 * and how often their sequence is discarded. Value supplies a plain float as target, with a getter
 * for the start and a setter for each step. Play wraps one tween in a sequence; CreateSequence
 * gives an empty one to fill with Append and Insert. Time moves just through scene.Frame, so each
 * expected value follows from the durations and the frame lengths.
 */
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Scene.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EventRecorder.h"
#include "support/FailureRecorder.h"

using namespace Engine;
using TestSupport::EventRecorder;
using Events = std::vector<std::string>;

namespace {

struct Value {
    float v = 0;
    // The tween keeps a pointer to this Value through its two callbacks, so the Value must stay in
    // place and alive for as long as the tween can run.
    FloatTween To(float end, float duration) {
        return FloatTween([this] { return v; }, [this](float x) { v = x; }, end, duration);
    }
};

}  // namespace

class TweenRunnerTest : public ::testing::Test {
protected:
    TweenRunner& Tweens() { return scene.Tweens(); }

    // Declared before the scene and so destroyed after it.
    TestSupport::FailureRecorder unobserved;
    std::vector<std::string>& failures = unobserved.failures;
    Scene scene{nullptr};
};

TEST_F(TweenRunnerTest, SequenceRunsOnScaledTimeFromItsCreationAndIsDiscardedOnce) {
    Value a, b;
    a.v = 10;
    auto seq = Tweens().CreateSequence();
    int discards = 0;
    seq->SetOnDiscard([&] { ++discards; });
    seq->Append(a.To(20, 1));                                      // 0..1
    seq->Append(b.To(4, 1).SetEase(AnimationCurve::EaseInOut()));  // 1..2
    EXPECT_FLOAT_EQ(seq->Duration(), 2);
    EXPECT_TRUE(seq->IsPlaying());

    // Half of the first tween: 10 + (20 - 10) * 0.5 = 15.
    scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(a.v, 15);
    EXPECT_FLOAT_EQ(b.v, 0);  // not begun yet
    // With the scale at 0, the five seconds of the next frame count as no time at all.
    scene.GetTime().SetTimeScale(0);
    scene.Frame(5);
    EXPECT_FLOAT_EQ(a.v, 15);
    scene.GetTime().SetTimeScale(1);
    scene.Frame(0.75f);  // 1.25: a done, b a quarter of the way on the smooth curve
    EXPECT_FLOAT_EQ(a.v, 20);
    EXPECT_NEAR(b.v, 4 * 0.15625f, 1e-5f);
    EXPECT_TRUE(seq->IsPlaying());
    scene.Frame(0.75f);
    EXPECT_FLOAT_EQ(b.v, 4);
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_EQ(discards, 1);
    // Killing a finished sequence does nothing, so the discard count stays at 1.
    seq->Kill(true);
    scene.Frame(1);
    EXPECT_EQ(discards, 1);
    EXPECT_EQ(Tweens().LiveCount(), 0u);
}

TEST_F(TweenRunnerTest, InsertRunsSideBySideAndStartValuesAreReadWhenTheTweenBegins) {
    Value x, y;
    auto seq = Tweens().CreateSequence();
    seq->Append(x.To(100, 2));
    // Starts at 0 beside the first tween. It ends at 1, before the other does, so the duration
    // stays 2.
    seq->Insert(0, y.To(10, 1));
    x.v = 50;  // set after the tween was made, before it runs: it starts from here
    // Halfway from the late start value: 50 + (100 - 50) * 0.5 = 75. Reading the start when the
    // tween was made would give 50.
    scene.Frame(1);
    EXPECT_FLOAT_EQ(x.v, 75);
    EXPECT_FLOAT_EQ(y.v, 10);
    EXPECT_FLOAT_EQ(seq->Duration(), 2);
}

TEST_F(TweenRunnerTest, KillWithCompletionSetsEveryEndThenDiscardsAndRunsTheCallbackAtOnce) {
    Value a, b;
    EventRecorder rec;
    auto seq = Tweens().CreateSequence();
    seq->Append(a.To(1, 1));
    seq->Append(b.To(2, 1));  // never begun when killed
    seq->SetOnDiscard([&] {
        rec.Record("discard a=" + std::to_string(int(a.v)) + " b=" + std::to_string(int(b.v)));
    });
    scene.Frame(0.25f);
    // Both ends are written before the callback runs, and the callback runs before Kill returns.
    // That includes b, whose tween would have begun at 1.
    seq->Kill(true);
    EXPECT_EQ(rec.Events(), (Events{"discard a=1 b=2"}));
    EXPECT_FALSE(seq->IsPlaying());
    seq->Kill(true);
    EXPECT_EQ(rec.Events().size(), 1u);
    EXPECT_THROW(seq->Append(a.To(0, 1)), std::logic_error);

    Value c;
    auto stopped = Tweens().Play(c.To(8, 1));
    scene.Frame(0.5f);
    // Without completion the value stays where it was, at half of 8.
    stopped->Kill(false);
    scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(c.v, 4);
}

TEST_F(TweenRunnerTest, ZeroDurationAndEmptySequencesFinishAtTheNextUpdateNotBefore) {
    Value a;
    auto empty = Tweens().CreateSequence();
    auto zero = Tweens().Play(a.To(3, 0));
    // A negative duration acts like zero.
    auto negative = Tweens().Play(a.To(5, -1));
    EXPECT_TRUE(empty->IsPlaying());
    EXPECT_TRUE(zero->IsPlaying());
    EXPECT_FLOAT_EQ(a.v, 0);
    // Even a frame of no length is an update, and that is enough to finish all three.
    scene.Frame(0);
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_FALSE(zero->IsPlaying());
    EXPECT_FALSE(negative->IsPlaying());
    EXPECT_FLOAT_EQ(a.v, 5);  // the later tween writes last
}

TEST_F(TweenRunnerTest, CurveEasingMapsProgressOntoTheCurveUpToItsLastKey) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float expectedAtHalf;
        float expectedAtEnd;
    } cases[] = {
        // Keys up to time 2: half of the tween evaluates the curve at 1.
        {"long curve", AnimationCurve{{0, 0, 0.5f, 0.5f}, {2, 1, 0.5f, 0.5f}}, 50, 100},
        // Overshoot: the value goes past the end and comes back.
        {"overshoot", AnimationCurve{{0, 0, 0, 6}, {1, 1, 0, 0}}, 125, 100},
        {"no keys is linear", AnimationCurve{}, 50, 100},
        {"one key holds its value", AnimationCurve{{0.5f, 0.3f, 0, 0}}, 30, 30},
        {"ends where its last key is", AnimationCurve{{0, 0, 0, 0}, {1, 0.5f, 0, 0}}, 25, 50},
    };
    for (auto& c : cases) {
        Value v;
        Tweens().Play(v.To(100, 1).SetEase(c.curve));
        scene.Frame(0.5f);
        // The value starts at 0 and ends at 100, so it is the curve's result times 100. The
        // overshoot curve gives 0.5 + 0.125 * 6 = 1.25 at its middle, hence 125.
        EXPECT_NEAR(v.v, c.expectedAtHalf, 1e-3f) << c.name;
        scene.Frame(0.5f);
        // The curve decides the final value too: one whose last key holds 0.5 leaves the value at
        // 50, not at 100.
        EXPECT_NEAR(v.v, c.expectedAtEnd, 1e-3f) << c.name;
    }
}

TEST_F(TweenRunnerTest, OverlappingStandaloneTweensLaterOneWinsAndStartsFromTheEarliersValue) {
    Value v;
    Tweens().Play(v.To(10, 1));
    scene.Frame(0.5f);  // 5
    Tweens().Play(v.To(0, 1));
    scene.Frame(0.5f);  // first writes 10, then the second begins from 10 at its time 0.5
    EXPECT_FLOAT_EQ(v.v, 5);
    // The first tween is finished by now, so the second alone writes and brings the value to its
    // end.
    scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(v.v, 0);
}

TEST_F(TweenRunnerTest, RotationTakesTheShortestWay) {
    // The difference is brought to at most half a turn: 10 to 350 becomes -20, with 0 halfway. The
    // angle is not wrapped while it runs, so 350 to 10 passes through 360. An exact half turn goes
    // the positive way, even towards -180.
    struct Case {
        float from, to, half;
    } cases[] = {{10, 350, 0},           {350, 10, 360}, {0, 90, 45},
                 {180, 205.7f, 192.85f}, {0, 180, 90},   {0, -180, 90}};
    for (const auto& c : cases) {
        GameObject& o = scene.CreateObject("bar");
        o.Transform().rotationZ = c.from;
        Tweens().Play(WidgetTweens::RotationZ(o.Transform(), c.to, 1));
        scene.Frame(0.5f);
        EXPECT_NEAR(o.Transform().rotationZ, c.half, 1e-3f) << c.from << " -> " << c.to;
    }
}

TEST_F(TweenRunnerTest, WidgetTweensWriteOnlyTheirOwnValue) {
    GameObject& o = scene.CreateObject("page");
    auto& group = o.AddComponent<CanvasGroup>();
    auto& image = o.AddComponent<Image>();
    o.Transform().anchoredPosition = {1, 2};
    image.SetFillAmount(0);
    auto seq = Tweens().CreateSequence();
    // Starts at x 1 and must leave y alone, or the 7 written between the two frames would be lost.
    seq->Append(WidgetTweens::AnchoredPositionX(o.Transform(), 11, 1));
    seq->Insert(0, WidgetTweens::GroupAlpha(group, 0, 1));
    seq->Insert(0, WidgetTweens::FillAmount(image, 1.5f, 1));
    scene.Frame(0.5f);
    o.Transform().anchoredPosition.y = 7;  // someone else moves Y meanwhile
    scene.Frame(0.5f);
    EXPECT_EQ(o.Transform().anchoredPosition, (Vector2{11, 7}));
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);  // clamped by the image
}

TEST_F(TweenRunnerTest, SequencesMadeDuringAnUpdateStartAtTheNextAndAThrowingTweenIsDiscarded) {
    Value a, b;
    // With a duration of zero it finishes in the first update, so its discard callback plays a new
    // tween while that update is still running.
    auto first = Tweens().Play(a.To(1, 0));
    std::shared_ptr<Sequence> made;
    first->SetOnDiscard([&] { made = Tweens().Play(b.To(1, 0)); });
    auto bad = Tweens().Play(
        FloatTween([] { return 0.0f; }, [](float) { throw std::runtime_error("boom"); }, 1, 1));
    bool badDiscarded = false;
    bad->SetOnDiscard([&] { badDiscarded = true; });
    scene.Frame(0.1f);
    // Stops the test here if the callback did not run, since made is dereferenced next.
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsPlaying());
    EXPECT_FLOAT_EQ(b.v, 0);
    EXPECT_TRUE(badDiscarded);
    // The thrown error is reported once, and the sequence is discarded instead of being tried
    // again in the next frame.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("boom"), std::string::npos);
    scene.Frame(0.1f);
    EXPECT_FALSE(made->IsPlaying());
    EXPECT_FLOAT_EQ(b.v, 1);
}

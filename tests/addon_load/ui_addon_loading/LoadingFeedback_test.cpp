// The loading bar, the percent label and the result-dependent objects and buttons, following a
// real AddonLoader whose events are raised as a load raises them.
#include <gtest/gtest.h>

#include "addon_load/LoaderFixture.h"
#include "addon_load/ui_addon_loading/AddonLoaderBytesText.h"
#include "addon_load/ui_addon_loading/AddonLoaderLoadingBar.h"
#include "addon_load/ui_addon_loading/AddonLoaderLoadingText.h"
#include "addon_load/ui_addon_loading/SetActiveOnAddonLoad.h"
#include "addon_load/ui_addon_loading/SetInteractableOnAddonLoad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace UI::AddonLoading;
using AddonLoad::AddonLoadResult;

namespace {

// Drives the loading bar, the percent label, the bytes label and the result-dependent components
// through the loader's start, progress and end events. Most tests raise those events by hand, so
// no download runs and each event reaches its listeners before the next check. The last test also
// starts a load against the scripted HTTP client, where new sizes show after a frame. Every test
// shares the bar and label built in SetUp, which must run a frame before events are raised.
class LoadingFeedbackTest : public AddonLoadTests::LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        auto& barObject = scene.CreateObject("Bar");
        bar = &barObject.AddComponent<Engine::Image>();
        barObject.AddComponent<AddonLoaderLoadingBar>().addonLoader = loader;

        auto& labelObject = scene.CreateObject("Percent");
        // The label's width at 100 %; the tests expect it to shrink to 300 times the progress, so
        // 0.25 gives 75.
        labelObject.Transform().sizeDelta = {300, 40};
        label = &labelObject.AddComponent<Engine::Text>();
        labelObject.AddComponent<AddonLoaderLoadingText>().addonLoader = loader;
        // Runs once addonLoader is set on both components, so they are live before a test raises
        // anything.
        Frame();
        // A fill that is neither empty nor full, so that the reset at start and the jump at end
        // both show as changes.
        bar->SetFillAmount(0.5f);
    }
    void Start() { loader->OnModLoadStart.Raise(); }
    void Progress(float p) { loader->OnModProgressUpdate.Raise(p); }
    void End(AddonLoadResult r) { loader->OnModLoadEnd.Raise(r); }
    float LabelWidth() const { return label->Transform().Size().x; }

    Engine::Image* bar = nullptr;
    Engine::Text* label = nullptr;
};

}  // namespace

TEST_F(LoadingFeedbackTest, StartEmptiesAndProgressTruncatesToWholePercent) {
    Start();
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0);
    EXPECT_EQ(label->text, "0 %");
    EXPECT_FLOAT_EQ(LabelWidth(), 0);

    struct Case {
        float progress;
        const char* shown;
    };
    // The text drops the fraction: 0.995 is 99.5 percent and reads "99 %", so "100 %" appears only
    // at 1.0. Bar and width keep the exact value, 298.5 wide for 0.995.
    for (const Case c : {Case{0.25f, "25 %"}, Case{0.5f, "50 %"}, Case{0.995f, "99 %"},
                         Case{0.999f, "99 %"}, Case{0.07f, "7 %"}, Case{1.0f, "100 %"}}) {
        SCOPED_TRACE(c.progress);
        Progress(c.progress);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.progress);
        EXPECT_EQ(label->text, c.shown);
        EXPECT_FLOAT_EQ(LabelWidth(), 300 * c.progress);
    }
}

TEST_F(LoadingFeedbackTest, EndFillsWhateverTheResult) {
    for (AddonLoadResult r :
         {AddonLoadResult::Success, AddonLoadResult::DiskIsFull, AddonLoadResult::UnknownError,
          AddonLoadResult::NoAccess, AddonLoadResult::ConnectionError, AddonLoadResult::Abort}) {
        SCOPED_TRACE(AddonLoad::ToString(r));
        // Going back to 0 and then 0.4 keeps the full bar of the previous result from satisfying
        // the checks of this one.
        Start();
        Progress(0.4f);
        End(r);
        EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
        EXPECT_EQ(label->text, "100 %");
        EXPECT_FLOAT_EQ(LabelWidth(), 300);
    }
}

TEST_F(LoadingFeedbackTest, AbortOfAnOlderLoadJumpsToFullThenFollowsTheNewerLoad) {
    Start();
    Progress(0.6f);
    Start();  // a newer load begins; the older ends with Abort at its next poll
    End(AddonLoadResult::Abort);
    EXPECT_EQ(label->text, "100 %");
    // Progress is absolute, so the newer load pulls the bar back from full: 0.1 gives a width of
    // 30.
    Progress(0.1f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
    EXPECT_EQ(label->text, "10 %");
    EXPECT_FLOAT_EQ(LabelWidth(), 30);
}

TEST_F(LoadingFeedbackTest, ListedResultsSetObjectsAndButtonsOthersLeaveThem) {
    auto& openButton = scene.CreateObject("Open");
    auto& button = openButton.AddComponent<Engine::Button>();
    button.interactable = false;
    auto& enable = openButton.AddComponent<SetInteractableOnAddonLoad>();
    enable.allowResults = {AddonLoadResult::Success};

    auto& retry = scene.CreateObject("Retry");
    auto& showRetry = retry.AddComponent<SetActiveOnAddonLoad>();
    showRetry.allowResults = {AddonLoadResult::ConnectionError, AddonLoadResult::UnknownError};
    // The object is inactive before its first frame, yet the wired call must still reach its
    // component to switch it on.
    retry.SetActive(false);

    auto& spinner = scene.CreateObject("Spinner");
    auto& hideSpinner = spinner.AddComponent<SetActiveOnAddonLoad>();
    hideSpinner.allowResults = {AddonLoadResult::Success, AddonLoadResult::ConnectionError};
    // A listed result applies this value, so here it hides the object instead of showing it.
    hideSpinner.isActive = false;

    using Target = Engine::Component;
    // The target arrives as a plain Component; the cast holds because the pointer wired here is of
    // exactly that type.
    loader->OnModLoadEnd.AddWired(&enable, [](Target& t, AddonLoadResult r) {
        static_cast<SetInteractableOnAddonLoad&>(t).SetInteractableIfResultAllow(r);
    });
    for (SetActiveOnAddonLoad* c : {&showRetry, &hideSpinner}) {
        loader->OnModLoadEnd.AddWired(c, [](Target& t, AddonLoadResult r) {
            static_cast<SetActiveOnAddonLoad&>(t).SetActiveIfResultAllow(r);
        });
    }
    Frame();

    End(AddonLoadResult::Abort);  // in no list
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(retry.ActiveSelf());
    EXPECT_TRUE(spinner.ActiveSelf());

    End(AddonLoadResult::ConnectionError);
    EXPECT_FALSE(button.interactable);
    EXPECT_TRUE(retry.ActiveSelf());
    EXPECT_FALSE(spinner.ActiveSelf());

    // ConnectionError has already hidden it; showing it again makes the effect of Success visible.
    spinner.SetActive(true);
    End(AddonLoadResult::Success);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(retry.ActiveSelf());  // Success is not in its list: stays as it was
    EXPECT_FALSE(spinner.ActiveSelf());

    // Value and list change after wiring, so both must be read when the event arrives. The button
    // is on from Success, which makes the switch to false observable.
    enable.interactable = false;
    enable.allowResults = {AddonLoadResult::DiskIsFull};
    End(AddonLoadResult::DiskIsFull);
    EXPECT_FALSE(button.interactable);
}

TEST_F(LoadingFeedbackTest, BytesLabelShowsTheSizesOfTheLoadInDecimalUnits) {
    auto& object = scene.CreateObject("Bytes");
    auto& text = object.AddComponent<Engine::Text>();
    auto& bytes = object.AddComponent<AddonLoaderBytesText>();
    bytes.addonLoader = loader;
    bytes.format = "{received} of {total}";
    Frame();
    struct Case {
        std::uint64_t bytes;
        const char* shown;
    };
    // Units step by 1000 with one decimal from kB up. 999'960 would round to "1000.0 kB", so it
    // moves on to "1.0 MB".
    for (const Case c :
         {Case{0, "0 B"}, Case{999, "999 B"}, Case{1000, "1.0 kB"}, Case{12'400'000, "12.4 MB"},
          Case{999'960, "1.0 MB"}, Case{40'000'000, "40.0 MB"}, Case{1'234'567'890, "1.2 GB"}}) {
        EXPECT_EQ(AddonLoaderBytesText::FormatSize(c.bytes), c.shown);
    }
    EXPECT_EQ(bytes.Describe(12'400'000, 40'000'000), "12.4 MB of 40.0 MB");
    EXPECT_EQ(bytes.Describe(12'400'000, 0), "12.4 MB") << "without a total, the size so far";

    loader->AddonLoad("pack.mcaddon");
    // No frame runs before the check: the first progress is raised inside this call, with nothing
    // received and no total yet.
    EXPECT_EQ(text.text, "0 B") << "the first progress of the new load";
    http.Last()->SetBytes(12'400'000, 40'000'000);
    Frame();
    EXPECT_EQ(text.text, "12.4 MB of 40.0 MB");
    // The final sizes are set before the request succeeds, so the frame that ends the load still
    // reads them.
    http.Last()->SetBytes(40'000'000, 40'000'000);
    http.Last()->Succeed("x");
    Frame();
    EXPECT_EQ(text.text, "40.0 MB of 40.0 MB");
    EXPECT_EQ(label->text, "100 %") << "the percent label is as it was";
    // Start alone blanks the text; in a real load the first progress then writes "0 B".
    loader->OnModLoadStart.Raise();
    EXPECT_EQ(text.text, "");
}

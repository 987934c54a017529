/*
 * Tests the message and dialogue boxes on a scene built from JSON, from showing through answering
 * and closing to reuse. A preset setter takes a box from its pool, gives it text and handlers and
 * shows it, which pushes it on the page stack above home; once popped, the box is queued in its
 * pool again. The tests judge this by the stack, the pools' free counts and a shared recorder that
 * collects answers and animation events in order. Most steps are followed by Settle, since a page
 * that is still animating can make the stack refuse a push or a pop.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "ui/PageTestKit.h"
#include "ui/boxes/DialogueBox.h"
#include "ui/boxes/DialogueBoxPool.h"
#include "ui/boxes/MessageBox.h"
#include "ui/boxes/MessageBoxPool.h"
#include "ui/boxes/OnDialogueBoxPresetDataSetter.h"
#include "ui/boxes/OnMessageBoxPresetDataSetter.h"

using namespace PageTestKit;
using Engine::Button;
using Engine::GameObject;
using Language::LanguageId;
using Language::LocalizedString;
using UI::UIStates::DialogueBoxScripts::DialogueBox;
using UI::UIStates::DialogueBoxScripts::DialogueBoxPool;
using UI::UIStates::DialogueBoxScripts::OnDialogueBoxPresetDataSetter;
using UI::UIStates::MessageBoxScripts::MessageBox;
using UI::UIStates::MessageBoxScripts::MessageBoxPool;
using UI::UIStates::MessageBoxScripts::OnMessageBoxPresetDataSetter;

namespace {

// The home page under the stack, the two box templates (a fading overlay page with its text and
// buttons) and their pools, and the controls that show a box with a set text.
constexpr const char* BoxesScene = R"({
  "values": {
    "slide": {
      "showAnimationParameters": {"animationStartPosition": [1000, 0], "duration": 0.5, "animationXPositionCurve": "linear", "animationYPositionCurve": "linear", "animationEndPosition": [0, 0]},
      "hideAnimationParameters": {"animationStartPosition": [0, 0], "duration": 0.5, "animationXPositionCurve": "linear", "animationYPositionCurve": "linear", "animationEndPosition": [-1000, 0]}
    },
    "fade": {
      "showAnimationParameters": {"animationStartAlpha": 0, "duration": 0.5, "animationAlphaCurve": "linear", "animationEndAlpha": 1},
      "hideAnimationParameters": {"animationStartAlpha": 1, "duration": 0.5, "animationAlphaCurve": "linear", "animationEndAlpha": 0}
    }
  },
  "assets": {
    "curves": {"linear": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
    "localized": {
      "saved": [{"language": "English", "item": "Saved"}, {"language": "Portuguese", "item": "Salvo"}, {"language": "Indonesian", "item": "Tersimpan"}],
      "delete": [{"language": "English", "item": "Delete?"}, {"language": "Portuguese", "item": "Apagar?"}, {"language": "Indonesian", "item": "Hapus?"}]
    }
  },
  "templates": [
    {
      "name": "Box",
      "components": [{"type": "CanvasGroup"}, {"type": "OverlayPageAnimator", "SetActiveOnInitialize": false, "animations": "${fade}"}],
      "children": [
        {"name": "Text", "components": [{"type": "Text"}, {"type": "TextAutoSize"}, {"type": "TextLocalization"}]},
        {"name": "Background", "components": [{"type": "Image"}, {"type": "Button"}]}
      ]
    },
    {
      "name": "MessageBoxTemplate", "copyOf": "@Box",
      "components": [{"type": "MessageBox", "text": "./Text", "background": "./Background", "okButton": "./Ok"}],
      "children": [{"name": "Ok", "components": [{"type": "Image"}, {"type": "Button"}]}]
    },
    {
      "name": "DialogueBoxTemplate", "copyOf": "@Box",
      "components": [{"type": "DialogueBox", "text": "./Text", "background": "./Background", "yesButton": "./Yes", "noButton": "./No"}],
      "children": [
        {"name": "Yes", "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "No", "components": [{"type": "Image"}, {"type": "Button"}]}
      ]
    }
  ],
  "objects": [
    {
      "name": "home",
      "components": [{"type": "CanvasGroup"}, {"type": "SimplePageAnimator", "SetActiveOnInitialize": false, "animations": "${slide}"}, {"type": "UISimplePage", "UIPagesController": "pages"}]
    },
    {"name": "pages", "components": [{"type": "UIPagesController", "pageStack": ["home"]}]},
    {
      "name": "boxes",
      "components": [
        {"type": "MessageBoxPool", "uiPagesController": "pages", "messageBoxPrefab": "@MessageBoxTemplate"},
        {"type": "DialogueBoxPool", "uiPagesController": "pages", "dialogueBoxPrefab": "@DialogueBoxTemplate"}
      ]
    },
    {
      "name": "controls",
      "components": [
        {"type": "OnMessageBoxPresetDataSetter", "messageBoxPool": "boxes", "localizedTexts": "saved"},
        {"type": "OnDialogueBoxPresetDataSetter", "dialogueBoxPool": "boxes", "localizedTexts": "delete"}
      ]
    }
  ]
})";

// Replaces a preset's text list with a single English entry. English is the language the tests
// read back, as the scene's "saved" list shows up as "Saved".
std::vector<LocalizedString> Texts(const char* english) { return {{LanguageId::English, english}}; }

}  // namespace

// Each test gets a scene of its own with home alone on the stack and at rest, and both pools still
// without boxes.
class BoxesTest : public PagesTest {
protected:
    BoxesTest() : PagesTest(BoxesScene) {}
    void SetUp() override {
        const SceneDriver drive{scene};
        home = &drive.Get<UI::UIStates::UISimplePage>("home");
        RecordAnimator(drive.Get<UI::Animations::SimplePageAnimator>("home"), rec, "home");
        pages = &drive.Get<UIPagesController>("pages");
        // The scene data names no ads controller for the stack, so it is linked here, before the
        // first frame runs the stack's start.
        pages->adsController = &ads;
        ads.needConsent = true;  // keeps the stack as it is at start
        messages = &drive.Get<MessageBoxPool>("boxes");
        dialogues = &drive.Get<DialogueBoxPool>("boxes");
        messagePreset = &drive.Get<OnMessageBoxPresetDataSetter>("controls");
        dialoguePreset = &drive.Get<OnDialogueBoxPresetDataSetter>("controls");
        // The handlers go on the setter, not on a box, so they serve each showing the setter
        // makes. The yes line carries the stack size at the moment the answer runs: with one box
        // over home, 1 means the box was already popped and 2 means it was still there.
        dialoguePreset->onYesButtonClick.Add(
            [this] { rec.Record("yes, stack " + std::to_string(pages->pageStack.size())); });
        dialoguePreset->onNoButtonClick.Add([this] { rec.Record("no"); });
        // A frame of no length runs the starts without moving time. Settle then lets home's 0.5 s
        // slide end, because a push over a simple page that is still animating is refused.
        scene.Frame(0);
        Settle();
    }
    // Reads the text component itself, so a test sees what the box displays after localization has
    // run and not what the preset asked for.
    std::string Shown(UIBasePage& box) const {
        return box.Object().Find("Text")->GetComponent<Engine::Text>()->text;
    }
    // The name must be a child the box's template has: Background for both kinds, Ok for a message
    // box, Yes and No for a dialogue box.
    static Button& ButtonOf(UIBasePage& box, const char* name) {
        return *box.Object().Find(name)->GetComponent<Button>();
    }

    MessageBoxPool* messages = nullptr;
    DialogueBoxPool* dialogues = nullptr;
    OnMessageBoxPresetDataSetter* messagePreset = nullptr;
    OnDialogueBoxPresetDataSetter* dialoguePreset = nullptr;
};

TEST_F(BoxesTest, PoolsMakeBoxesOnlyWhenNoneIsFreeAndReuseTheOneFreeLongest) {
    // Both pools sit on this one object, so its child count covers boxes of both kinds. This test
    // shows message boxes alone, so the counts of 1 and 2 are theirs.
    GameObject& poolObject = messages->Object();
    messagePreset->ShowMessageBoxWithPresetData();
    auto* first = dynamic_cast<MessageBox*>(pages->pageStack.back());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(poolObject.ChildCount(), 1u);
    EXPECT_EQ(first->Object().Parent(), &poolObject);
    EXPECT_EQ(first->MessageBoxPool, messages);
    EXPECT_EQ(first->UIPagesController, pages);
    messagePreset->ShowMessageBoxWithPresetData();  // the first is still open
    auto* second = dynamic_cast<MessageBox*>(pages->pageStack.back());
    EXPECT_EQ(poolObject.ChildCount(), 2u);
    EXPECT_NE(first, second);
    ButtonOf(*second, "Ok").Click();  // the top box closes first
    ButtonOf(*first, "Background").Click();
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    // No frame has run since the clicks, so a box is queued as free when it is popped, not when
    // its fade ends.
    EXPECT_EQ(messages->FreeCount(), 2u);
    // The queue is first in, first out: the second box closed first, so it comes out first. Both
    // requests are met from the queue, which is why the child count stays at 2.
    EXPECT_EQ(messages->GetFreeMessageBox(), second);
    EXPECT_EQ(messages->GetFreeMessageBox(), first);
    EXPECT_EQ(poolObject.ChildCount(), 2u);
}

// A new box gets its preset text before its own text components have started, while a reused box
// has them running already. The preset must win in both cases.
TEST_F(BoxesTest, PresetTextsHoldForANewBoxWhoseTextStartsLaterAndForAReusedOne) {
    messagePreset->ShowMessageBoxWithPresetData();
    auto* box = pages->pageStack.back();
    EXPECT_EQ(Shown(*box), "Saved");
    scene.Frame(0.1f);  // the new box's text starts and applies its start list: still the preset
    EXPECT_EQ(Shown(*box), "Saved");
    Settle();
    ButtonOf(*box, "Ok").Click();
    Settle();
    // A text different from the first one is needed here: with "Saved" again, a reused box that
    // kept its old text would pass unnoticed.
    messagePreset->localizedTexts = Texts("Deleted");
    messagePreset->ShowMessageBoxWithPresetData();
    EXPECT_EQ(pages->pageStack.back(), box);
    EXPECT_EQ(Shown(*box), "Deleted");
}

TEST_F(BoxesTest, AYesRaisesTheCallersActionOnceAfterTheImmediatePopAndForgetsItsHandlers) {
    dialoguePreset->ShowDialogueBoxWithPresetData();
    auto* box = dynamic_cast<DialogueBox*>(pages->pageStack.back());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(*box), "Delete?");
    Settle();
    // Home and the box make a stack of 2. The click pops the box at once, leaving 1, and then runs
    // the handler, hence "yes, stack 1".
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events().back(), "yes, stack 1");  // popped before the answer ran
    EXPECT_TRUE(box->OnYesButtonClick.Empty());
    Settle();
    rec.Clear();
    // Reused by a caller of its own: only the handlers added since run.
    auto* again = dialogues->GetFreeDialogueBox();
    EXPECT_EQ(again, box);
    again->OnYesButtonClick.Add([this] { rec.Record("second caller"); });
    again->Show();
    Settle();
    ButtonOf(*again, "Yes").Click();
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "second caller"), 1);
    // The first caller's handler would record this same line if it had stayed on the box, since
    // this pop also leaves home alone.
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "yes, stack 1"), 0);
}

TEST_F(BoxesTest, WithAnInterstitialTheAnswerRunsBeforeThePopCompletes) {
    dialoguePreset->ShowDialogueBoxWithPresetData();
    auto* box = pages->pageStack.back();
    Settle();
    // The held ad keeps the pop waiting, so the answer runs with home and the box both on the
    // stack. The box leaves the stack and becomes free when the ad closes.
    ads.holdInterstitials = true;
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events().back(), "yes, stack 2");
    ads.CloseAd();
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(dialogues->FreeCount(), 1u);
}

TEST_F(BoxesTest, AnAnswerRunsOnlyTheHandlersOfTheShowingItAnswersOnce) {
    // Earlier showings of the same pooled box end in every way but a yes; then one showing is
    // answered yes: its own yes handler runs, once, and nothing of the earlier showings.
    struct Ending {
        const char* name;
        std::function<void(UIBasePage&)> end;
    };
    // Each of these ends a showing without running its yes handler, so that handler has to be
    // dropped by the closing itself. The no button is among them because one answer must also
    // discard the other's handlers.
    const Ending endings[] = {
        {"back key", [this](UIBasePage&) { SceneDriver(scene).Back(0); }},
        {"backdrop", [](UIBasePage& box) { ButtonOf(box, "Background").Click(); }},
        {"no", [](UIBasePage& box) { ButtonOf(box, "No").Click(); }},
        {"popped by a control", [this](UIBasePage&) { pages->HideLastState(); }},
    };
    dialoguePreset->ShowDialogueBoxWithPresetData();
    auto* box = dynamic_cast<DialogueBox*>(pages->pageStack.back());
    ASSERT_NE(box, nullptr);
    Settle();
    // Each round ends the open showing and opens the next one on the same box. With the one before
    // the loop that makes five showings, and the fifth is answered after the loop.
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        ending.end(*box);
        Settle();
        EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
        EXPECT_TRUE(box->OnYesButtonClick.Empty());
        EXPECT_TRUE(box->OnNoButtonClick.Empty());
        dialoguePreset->ShowDialogueBoxWithPresetData();  // the same box again
        ASSERT_EQ(pages->pageStack.back(), box);
        Settle();
    }
    // Removes the "no" recorded in the third round, so the exact comparison below sees the final
    // answer alone. A handler left from any earlier showing would add a second line.
    rec.Clear();
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events(), (Events{"yes, stack 1"}));
    EXPECT_TRUE(box->OnNoButtonClick.Empty());  // the answered showing's no handler went too
    Settle();
    // A box handed back to its pool by a caller of its own carries nothing into the next showing.
    auto* taken = dialogues->GetFreeDialogueBox();
    taken->OnYesButtonClick.Add([this] { rec.Record("abandoned caller"); });
    // The box goes back without ever being shown, so no pop takes place that could drop the
    // handler. It must still be gone by the next showing.
    dialogues->AddFreeDialogueBox(taken);
    rec.Clear();
    dialoguePreset->ShowDialogueBoxWithPresetData();
    Settle();
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events(), (Events{"yes, stack 1"}));
}

TEST_F(BoxesTest, AnAnswerWhosePopIsRefusedRunsOnceAndTheBoxThenOnlyCloses) {
    dialoguePreset->ShowDialogueBoxWithPresetData();
    auto* box = pages->pageStack.back();
    Settle();
    // Played on the animator directly, this leaves the stack as it is but makes home busy, and an
    // overlay is not popped while the simple page beneath it animates.
    home->Object().GetComponent<UI::Animations::BasePageAnimator>()->Show();  // home animates
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events().back(), "yes, stack 2");  // answered, though the box stays up
    Settle();
    rec.Clear();
    // The refused yes has already used up this showing's answer, so this click closes the box, now
    // that home is at rest, without running the no handler.
    ButtonOf(*box, "No").Click();
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "no"), 0);
}

TEST_F(BoxesTest, ABoxCoveredByAPageAnswersForItsShowingWhenRevealed) {
    // This page is not part of the scene data, so it is linked to the stack by hand and given a
    // frame to start before it is shown.
    auto& cover = MakeSimplePage(scene, "cover", 0.5f);
    cover.UIPagesController = pages;
    scene.Frame(0);
    dialoguePreset->ShowDialogueBoxWithPresetData();
    auto* box = pages->pageStack.back();
    Settle();
    // A simple page pushed over an overlay hides it without popping it, so the box keeps its
    // handlers. The stack goes from 3 to 2 when the cover leaves and to 1 on the yes.
    cover.Show();
    Settle();
    pages->HideLastState();  // the cover goes, the box shows again
    Settle();
    ASSERT_EQ(pages->pageStack.back(), box);
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events().back(), "yes, stack 1");
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "yes, stack 1"), 1);
}

TEST_F(BoxesTest, ABoxReopenedWhileItsHideRunsEndsTheHideFirst) {
    messagePreset->ShowMessageBoxWithPresetData();
    auto* box = pages->pageStack.back();
    // Recording begins after the box was shown.
    RecordAnimator(*box->Object().GetComponent<UI::Animations::BasePageAnimator>(), rec, "box");
    Settle();
    ButtonOf(*box, "Ok").Click();
    // The fade takes 0.5 s, so 0.1 s in, the box is off the stack and free in its pool but still
    // visible.
    scene.Frame(0.1f);
    ASSERT_TRUE(box->Object().ActiveSelf());  // still fading out
    rec.Clear();
    messagePreset->ShowMessageBoxWithPresetData();
    EXPECT_EQ(pages->pageStack.back(), box);
    // The order matters: the end of a hide leaves the object inactive, so if it came after the new
    // show had started, it would switch off a box that is on the stack.
    EXPECT_EQ(rec.Events(), (Events{"box.hideEnd", "box.showStart"}));
    EXPECT_TRUE(box->Object().ActiveSelf());
}

TEST_F(BoxesTest, BoxesOfBothKindsStackInOrderAndTheBackKeyClosesTheUpperFirst) {
    // Nothing settles between the two calls: an overlay may be pushed over another that is still
    // fading in. Home stays at index 0, so the boxes are at 1 and 2.
    messagePreset->ShowMessageBoxWithPresetData();
    dialoguePreset->ShowDialogueBoxWithPresetData();
    auto* message = pages->pageStack[1];
    auto* dialogue = pages->pageStack[2];
    EXPECT_NE(dynamic_cast<DialogueBox*>(dialogue), nullptr);
    SceneDriver(scene).Back(0);
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home, message}));
    SceneDriver(scene).Back(0);
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    // Closing by the back key is not an answer, so the no handler does not run.
    EXPECT_TRUE(std::find(rec.Events().begin(), rec.Events().end(), "no") == rec.Events().end());
}

TEST_F(BoxesTest, ABoxWhosePushIsRefusedGoesBackToItsPoolWithoutItsHandlers) {
    // With home busy, both pushes below are refused after the boxes were already taken from their
    // pools and prepared.
    home->Object().GetComponent<UI::Animations::BasePageAnimator>()->Show();  // home animates
    messagePreset->ShowMessageBoxWithPresetData();
    dialoguePreset->ShowDialogueBoxWithPresetData();
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(messages->FreeCount(), 1u);
    ASSERT_EQ(dialogues->FreeCount(), 1u);
    Settle();
    messagePreset->ShowMessageBoxWithPresetData();
    dialoguePreset->ShowDialogueBoxWithPresetData();
    EXPECT_EQ(messages->Object().ChildCount(), 2u);  // one box of each kind, reused
    EXPECT_EQ(messages->FreeCount(), 0u);
    EXPECT_EQ(dialogues->FreeCount(), 0u);
    auto* dialogue = dynamic_cast<DialogueBox*>(pages->pageStack.back());
    ASSERT_NE(dialogue, nullptr);
    // The refused showing had added a handler to this same box; had it survived, the count would
    // be 2.
    EXPECT_EQ(dialogue->OnYesButtonClick.Count(), 1u);  // only this showing's
    Settle();
    ButtonOf(*dialogue, "Yes").Click();
    // Here 2 means popped: home, the message box and the dialogue make 3, and the yes takes the
    // dialogue off.
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "yes, stack 2"), 1);
}

TEST_F(BoxesTest, AShownBoxIsNeverFreeAndAFreeBoxIsQueuedOnce) {
    // A caller of its own takes a box, is refused, and shows the same box again later.
    auto* box = messages->GetFreeMessageBox();
    home->Object().GetComponent<UI::Animations::BasePageAnimator>()->Show();
    // The refused box returns to its pool by itself, so handing it back again below must not queue
    // it twice. Otherwise two callers could be given the same box.
    EXPECT_FALSE(box->Show());
    EXPECT_EQ(messages->FreeCount(), 1u);
    messages->AddFreeMessageBoxPool(box);
    EXPECT_EQ(messages->FreeCount(), 1u);
    Settle();
    // The caller still holds the box and shows it without asking the pool, so showing must take it
    // out of the queue: the free count goes from 1 to 0.
    EXPECT_TRUE(box->Show());
    EXPECT_EQ(messages->FreeCount(), 0u);
    EXPECT_FALSE(box->Show());  // already on top: refused, and it stays on the stack
    EXPECT_EQ(messages->FreeCount(), 0u);
    // With nothing free, the pool has to make another box instead of giving out the one on the
    // stack.
    EXPECT_NE(messages->GetFreeMessageBox(), box);
}

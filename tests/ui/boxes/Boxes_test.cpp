/*
 * Tests message and dialogue boxes together with their pools, the page stack and the ads double. A
 * preset setter takes a box from its pool, gives it texts and handlers and pushes it on the stack;
 * a button, the back key or a direct pop then closes it and returns it to the pool. The page
 * `home` lies at the bottom, so a stack of size 1 means that no box is open. Tests that need a
 * push or pop to be refused start an animation on `home` first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "language/NowLanguage.h"
#include "language/TextAutoSize.h"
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

// The name matters: ButtonOf later finds the button by it on the boxes that the pools make from
// the template.
Button& AddButton(Scene& scene, GameObject& parent, const char* name) {
    auto& o = scene.CreateTemplate(name, &parent);
    o.AddComponent<Engine::Image>();
    return o.AddComponent<Button>();
}

// A box template: a fading overlay page with a text and its buttons as children.
template <class Box>
Box& MakeTemplate(Scene& scene, const char* name) {
    auto& t = scene.CreateTemplate(name);
    t.AddComponent<Engine::CanvasGroup>();
    auto& animator = t.AddComponent<UI::Animations::OverlayPageAnimator>();
    // Half a second fits within the one second of Settle(), yet is long enough for a test to stop
    // in the middle of a fade.
    animator.animations = Fade(0.5f);
    animator.SetActiveOnInitialize = false;
    auto& box = t.AddComponent<Box>();
    auto& label = scene.CreateTemplate("Text", &t);
    label.AddComponent<Engine::Text>();
    label.AddComponent<Language::TextAutoSize>();
    box.text = &label.AddComponent<Language::TextLocalization>();
    box.background = &AddButton(scene, t, "Background");
    // The two box types have different button members. `if constexpr` drops the branch that does
    // not fit, which would otherwise fail to compile.
    if constexpr (std::is_same_v<Box, MessageBox>) {
        box.okButton = &AddButton(scene, t, "Ok");
    } else {
        box.yesButton = &AddButton(scene, t, "Yes");
        box.noButton = &AddButton(scene, t, "No");
    }
    return box;
}

std::vector<LocalizedString> Texts(const char* english) { return {{LanguageId::English, english}}; }

}  // namespace

class BoxesTest : public PagesTest {
protected:
    // Wires home, the page stack, both pools and both presets before the first frame runs. The two
    // pools sit on one object, so its child count covers the boxes of both kinds.
    void SetUp() override {
        home = &MakeSimplePage(scene, "home", 0.5f, &rec);
        pages = &scene.CreateObject("pages").AddComponent<UIPagesController>();
        pages->adsController = &ads;
        pages->pageStack = {home};
        ads.needConsent = true;  // keeps the stack as it is at start
        home->UIPagesController = pages;
        auto& poolObject = scene.CreateObject("boxes");
        messages = &poolObject.AddComponent<MessageBoxPool>();
        messages->uiPagesController = pages;
        messages->messageBoxPrefab = &MakeTemplate<MessageBox>(scene, "MessageBoxTemplate");
        dialogues = &poolObject.AddComponent<DialogueBoxPool>();
        dialogues->uiPagesController = pages;
        dialogues->dialogueBoxPrefab = &MakeTemplate<DialogueBox>(scene, "DialogueBoxTemplate");
        auto& controls = scene.CreateObject("controls");
        messagePreset = &controls.AddComponent<OnMessageBoxPresetDataSetter>();
        messagePreset->messageBoxPool = messages;
        messagePreset->localizedTexts = Texts("Saved");
        dialoguePreset = &controls.AddComponent<OnDialogueBoxPresetDataSetter>();
        dialoguePreset->dialogueBoxPool = dialogues;
        dialoguePreset->localizedTexts = Texts("Delete?");
        // The stack size is read while the handler runs, which tells whether the pop came first: 1
        // means the box had already gone, 2 that it was still on top of home.
        dialoguePreset->onYesButtonClick.Add(
            [this] { rec.Record("yes, stack " + std::to_string(pages->pageStack.size())); });
        dialoguePreset->onNoButtonClick.Add([this] { rec.Record("no"); });
        scene.Frame(0);
        // Lets any opening animation finish, because a push is refused while home animates.
        Settle();
    }
    // Reads the text component itself, so it checks what is displayed and not what the box was
    // told to display.
    std::string Shown(UIBasePage& box) const {
        return box.Object().Find("Text")->GetComponent<Engine::Text>()->text;
    }
    // `name` must be one of the button names that MakeTemplate gives its children.
    static Button& ButtonOf(UIBasePage& box, const char* name) {
        return *box.Object().Find(name)->GetComponent<Button>();
    }

    MessageBoxPool* messages = nullptr;
    DialogueBoxPool* dialogues = nullptr;
    OnMessageBoxPresetDataSetter* messagePreset = nullptr;
    OnDialogueBoxPresetDataSetter* dialoguePreset = nullptr;
};

TEST_F(BoxesTest, PoolsMakeBoxesOnlyWhenNoneIsFreeAndReuseTheOneFreeLongest) {
    GameObject& poolObject = messages->Object();
    messagePreset->ShowMessageBoxWithPresetData();
    auto* first = dynamic_cast<MessageBox*>(pages->pageStack.back());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(poolObject.ChildCount(), 1u);
    EXPECT_EQ(first->Object().Parent(), &poolObject);
    // MakeTemplate sets neither of these links, so the box must have got them on its way through
    // the pool.
    EXPECT_EQ(first->MessageBoxPool, messages);
    EXPECT_EQ(first->UIPagesController, pages);
    messagePreset->ShowMessageBoxWithPresetData();  // the first is still open
    auto* second = dynamic_cast<MessageBox*>(pages->pageStack.back());
    EXPECT_EQ(poolObject.ChildCount(), 2u);
    EXPECT_NE(first, second);
    // Closing the second box before the first also puts it first in the queue of free boxes.
    ButtonOf(*second, "Ok").Click();  // the top box closes first
    ButtonOf(*first, "Background").Click();
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(messages->FreeCount(), 2u);
    // The pool hands out boxes in the order they came back: second, then first. Taking both adds
    // no child, so neither was newly made.
    EXPECT_EQ(messages->GetFreeMessageBox(), second);
    EXPECT_EQ(messages->GetFreeMessageBox(), first);
    EXPECT_EQ(poolObject.ChildCount(), 2u);
}

TEST_F(BoxesTest, PresetTextsHoldForANewBoxWhoseTextStartsLaterAndForAReusedOne) {
    messagePreset->ShowMessageBoxWithPresetData();
    auto* box = pages->pageStack.back();
    EXPECT_EQ(Shown(*box), "Saved");
    scene.Frame(0.1f);  // the new box's text starts and applies its start list: still the preset
    EXPECT_EQ(Shown(*box), "Saved");
    Settle();
    ButtonOf(*box, "Ok").Click();
    // The hide is finished first, so this covers plain reuse; reopening during the fade has its
    // own test.
    Settle();
    messagePreset->localizedTexts = Texts("Deleted");
    messagePreset->ShowMessageBoxWithPresetData();
    EXPECT_EQ(pages->pageStack.back(), box);
    // No frame has run since the show, so a reused box must take its new text at once.
    EXPECT_EQ(Shown(*box), "Deleted");
}

TEST_F(BoxesTest, AYesRaisesTheCallersActionOnceAfterTheImmediatePopAndForgetsItsHandlers) {
    dialoguePreset->ShowDialogueBoxWithPresetData();
    auto* box = dynamic_cast<DialogueBox*>(pages->pageStack.back());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(*box), "Delete?");
    Settle();
    // The ads double answers NotReady within the call, so the pop is complete before Click returns
    // and the handler finds home alone on the stack.
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events().back(), "yes, stack 1");  // popped before the answer ran
    // The box goes back to a shared pool, so a handler left on it would run for the next caller.
    EXPECT_TRUE(box->OnYesButtonClick.Empty());
    Settle();
    rec.Clear();
    // Reused by a caller of its own: only the handlers added since run.
    auto* again = dialogues->GetFreeDialogueBox();
    EXPECT_EQ(again, box);
    again->OnYesButtonClick.Add([this] { rec.Record("second caller"); });
    // Shown directly and not through the preset, so the preset's own handlers are not added again.
    again->Show();
    Settle();
    ButtonOf(*again, "Yes").Click();
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "second caller"), 1);
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "yes, stack 1"), 0);
}

TEST_F(BoxesTest, WithAnInterstitialTheAnswerRunsBeforeThePopCompletes) {
    dialoguePreset->ShowDialogueBoxWithPresetData();
    auto* box = pages->pageStack.back();
    Settle();
    // The pop now waits for the ad's result while the answer does not, so the handler still counts
    // home and the box.
    ads.holdInterstitials = true;
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events().back(), "yes, stack 2");
    // The ad's result completes the pop, and with it the box's return to the pool.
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
    // None of these endings may run the yes handler or leave one behind. The pop by a control is
    // included because it goes through no button of the box.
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
    // Each round ends one showing and opens the next, so the four endings take the box through
    // five showings and leave the fifth open for the yes.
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
    rec.Clear();
    ButtonOf(*box, "Yes").Click();
    // Had the handlers of earlier showings been kept, this click would record the line five times.
    // Comparing the whole list also rules out a stray "no".
    EXPECT_EQ(rec.Events(), (Events{"yes, stack 1"}));
    EXPECT_TRUE(box->OnNoButtonClick.Empty());  // the answered showing's no handler went too
    Settle();
    // A box handed back to its pool by a caller of its own carries nothing into the next showing.
    auto* taken = dialogues->GetFreeDialogueBox();
    taken->OnYesButtonClick.Add([this] { rec.Record("abandoned caller"); });
    // The box is returned without ever being shown, so no closing step can clear its handlers;
    // handing it back has to.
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
    // A page in motion makes the stack refuse the pop, but the user's answer must not be lost with
    // it.
    home->Object().GetComponent<UI::Animations::BasePageAnimator>()->Show();  // home animates
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events().back(), "yes, stack 2");  // answered, though the box stays up
    // Home comes to rest here, so the next pop is accepted.
    Settle();
    rec.Clear();
    // The first answer used up both handlers of this showing. The second click therefore closes
    // the box without recording "no", and one question never gets two answers.
    ButtonOf(*box, "No").Click();
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "no"), 0);
}

TEST_F(BoxesTest, ABoxCoveredByAPageAnswersForItsShowingWhenRevealed) {
    // Made after SetUp has wired and started the scene, so it needs its own link to the stack and
    // a frame to start before it can be shown.
    auto& cover = MakeSimplePage(scene, "cover", 0.5f);
    cover.UIPagesController = pages;
    scene.Frame(0);
    dialoguePreset->ShowDialogueBoxWithPresetData();
    auto* box = pages->pageStack.back();
    Settle();
    // Being covered is not an end of the showing: the handlers must outlast it, or the later yes
    // would record nothing.
    cover.Show();
    Settle();
    pages->HideLastState();  // the cover goes, the box shows again
    Settle();
    ASSERT_EQ(pages->pageStack.back(), box);
    ButtonOf(*box, "Yes").Click();
    EXPECT_EQ(rec.Events().back(), "yes, stack 1");
    // Showing the box again on reveal must not add the handlers a second time either.
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "yes, stack 1"), 1);
}

TEST_F(BoxesTest, ABoxReopenedWhileItsHideRunsEndsTheHideFirst) {
    messagePreset->ShowMessageBoxWithPresetData();
    auto* box = pages->pageStack.back();
    RecordAnimator(*box->Object().GetComponent<UI::Animations::BasePageAnimator>(), rec, "box");
    Settle();
    ButtonOf(*box, "Ok").Click();
    // One fifth of the half-second fade has run, so the hide is clearly under way.
    scene.Frame(0.1f);
    ASSERT_TRUE(box->Object().ActiveSelf());  // still fading out
    rec.Clear();
    messagePreset->ShowMessageBoxWithPresetData();
    // The box is free from the moment it is popped, not from the end of its fade, so the pool can
    // hand it out while it is still fading.
    EXPECT_EQ(pages->pageStack.back(), box);
    // The old hide has to end before the new show starts. Ending later, it would deactivate the
    // box that has just been reopened.
    EXPECT_EQ(rec.Events(), (Events{"box.hideEnd", "box.showStart"}));
    EXPECT_TRUE(box->Object().ActiveSelf());
}

TEST_F(BoxesTest, BoxesOfBothKindsStackInOrderAndTheBackKeyClosesTheUpperFirst) {
    messagePreset->ShowMessageBoxWithPresetData();
    dialoguePreset->ShowDialogueBoxWithPresetData();
    // Index 0 is home, so the boxes follow at 1 and 2 in the order they were shown.
    auto* message = pages->pageStack[1];
    auto* dialogue = pages->pageStack[2];
    EXPECT_NE(dynamic_cast<DialogueBox*>(dialogue), nullptr);
    SceneDriver(scene).Back(0);
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home, message}));
    SceneDriver(scene).Back(0);
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    // Closing a dialogue with the back key gives no answer; it does not stand for a "no".
    EXPECT_TRUE(std::find(rec.Events().begin(), rec.Events().end(), "no") == rec.Events().end());
}

TEST_F(BoxesTest, ABoxWhosePushIsRefusedGoesBackToItsPoolWithoutItsHandlers) {
    // Both pushes below meet a moving home and are refused, so each box has to find its own way
    // back to the pool.
    home->Object().GetComponent<UI::Animations::BasePageAnimator>()->Show();  // home animates
    messagePreset->ShowMessageBoxWithPresetData();
    dialoguePreset->ShowDialogueBoxWithPresetData();
    EXPECT_EQ(pages->pageStack, (std::vector<UIBasePage*>{home}));
    EXPECT_EQ(messages->FreeCount(), 1u);
    ASSERT_EQ(dialogues->FreeCount(), 1u);
    Settle();
    messagePreset->ShowMessageBoxWithPresetData();
    dialoguePreset->ShowDialogueBoxWithPresetData();
    // One child for each pool: the refused boxes were used again and no third was made.
    EXPECT_EQ(messages->Object().ChildCount(), 2u);  // one box of each kind, reused
    EXPECT_EQ(messages->FreeCount(), 0u);
    EXPECT_EQ(dialogues->FreeCount(), 0u);
    auto* dialogue = dynamic_cast<DialogueBox*>(pages->pageStack.back());
    ASSERT_NE(dialogue, nullptr);
    // The refused showing had added a handler as well. Had it stayed on the box, the count would
    // be 2.
    EXPECT_EQ(dialogue->OnYesButtonClick.Count(), 1u);  // only this showing's
    Settle();
    ButtonOf(*dialogue, "Yes").Click();
    // The message box lies under the dialogue, so home and the message remain after the pop, hence
    // "stack 2".
    EXPECT_EQ(std::count(rec.Events().begin(), rec.Events().end(), "yes, stack 2"), 1);
}

TEST_F(BoxesTest, AShownBoxIsNeverFreeAndAFreeBoxIsQueuedOnce) {
    // A caller of its own takes a box, is refused, and shows the same box again later.
    auto* box = messages->GetFreeMessageBox();
    home->Object().GetComponent<UI::Animations::BasePageAnimator>()->Show();
    // The refused Show returns the box to the pool by itself, without a call from its holder.
    EXPECT_FALSE(box->Show());
    EXPECT_EQ(messages->FreeCount(), 1u);
    // A second return of the same box must change nothing. Queued twice, it could be handed to two
    // callers at once.
    messages->AddFreeMessageBoxPool(box);
    EXPECT_EQ(messages->FreeCount(), 1u);
    Settle();
    EXPECT_TRUE(box->Show());
    // The caller kept its pointer and showed the box without asking the pool again, so showing has
    // to take it out of the free queue.
    EXPECT_EQ(messages->FreeCount(), 0u);
    EXPECT_FALSE(box->Show());  // already on top: refused, and it stays on the stack
    EXPECT_EQ(messages->FreeCount(), 0u);
    // The queue is empty and the box is on screen, so the pool has to make another.
    EXPECT_NE(messages->GetFreeMessageBox(), box);
}

// Scene fields of page navigation: the page stack and its pages, the page animators, the
// message and dialogue boxes with their pools and preset openers, and the side menu.
#include "ui/PagesTypes.h"

#include <stdexcept>

#include "addon_load/AddonLoadFields.h"
#include "ads/AdsController.h"
#include "ads/AdsFields.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "language/TextLocalization.h"
#include "scene/engine_types/RecordReaders.h"
#include "ui/animations/AnimationFields.h"
#include "ui/animations/OverlayPageAnimator.h"
#include "ui/animations/SimplePageAnimator.h"
#include "ui/boxes/DialogueBox.h"
#include "ui/boxes/DialogueBoxPool.h"
#include "ui/boxes/MessageBox.h"
#include "ui/boxes/MessageBoxPool.h"
#include "ui/boxes/OnDialogueBoxPresetDataSetter.h"
#include "ui/boxes/OnMessageBoxPresetDataSetter.h"
#include "ui/pages/FakeLoadingScreen.h"
#include "ui/pages/UIOverlayPage.h"
#include "ui/pages/UIPagesController.h"
#include "ui/pages/UISimplePage.h"
#include "ui/side_menu/SideAndSlideMenu.h"

namespace SceneFile {

// The page stack holds pages of any of the page types.
template <>
struct FieldKind<UI::UIStates::UIBasePage*> {
    // The text is fixed because UIBasePage is a base class with no entry of its own to take a name
    // from. The list is kept by hand, so a new page type has to be added to it. The specialization
    // must also stay above RegisterPages, where pageStack is registered, as it has to be declared
    // before its first use.
    static std::string Name(const TypeNamer&) {
        return "component: a page (UISimplePage, UIOverlayPage, FakeLoadingScreen, MessageBox or "
               "DialogueBox)";
    }
};

namespace {

using namespace UI::UIStates;
using UI::Animations::BasePageAnimator;
namespace Menu = UI::UIStates::SideAndSlideMenu;

// The page on the object at `path`, for a push called by wiring or a script.
UIBasePage& PageAt(const Engine::Scene& scene, const std::string& path) {
    // The lookup happens when the push is called, not when the wiring is loaded, so the target may
    // be created in between.
    const Engine::GameObject* object = scene.Find(path);
    // Null means that nothing stands at the path. The exception names the path and leaves the page
    // stack as it was, since ShowPage on the controller has not been reached yet.
    if (!object) throw std::invalid_argument("ShowPage: no object '" + path + "'");
    // Any class derived from UIBasePage satisfies this, boxes included, so ShowPage can push a box
    // that is placed in the scene just like a full page.
    return object->RequireComponent<UIBasePage>("page");
}

// What every page has (UIBasePage).
template <class T>
TypeBuilder<T>& PageMembers(TypeBuilder<T>& type) {
    // A page's creation finds its animator on its object.
    return type
        .template Needs<BasePageAnimator>(nullptr,
                                          "page animator (SimplePageAnimator, OverlayPageAnimator)")
        .Field("hideByEscape", &T::hideByEscape, "the back key closes it")
        .Field("showInterAdOnHide", &T::showInterAdOnHide, "closing it shows an interstitial first")
        .Field("UIPagesController", &T::UIPagesController, "the page stack it belongs to")
        .Operation(
            "Show", [](T& page) { page.Show(); }, "pushes it on its page stack");
}

// What every page animator has (BasePageAnimator). Its events are declared on the base class.
template <class T>
TypeBuilder<T>& AnimatorMembers(TypeBuilder<T>& type) {
    using Ev = Engine::SceneEvent<> T::*;
    // The casts are needed because the events belong to BasePageAnimator while the builder is for
    // T. Each turns a pointer to a base member into a pointer to the same member seen through T.
    // The strings Show and Hide also exist as operations here, and Show on the page as well: the
    // page's pushes it on the stack, the animator's only plays the animation.
    return type
        .Field("SetActiveOnInitialize", &T::SetActiveOnInitialize,
               "the page is shown from the start")
        .Event("OnShowAnimationStart", static_cast<Ev>(&BasePageAnimator::OnShowAnimationStart),
               "raised when showing starts")
        .Event("OnShowAnimationEnd", static_cast<Ev>(&BasePageAnimator::OnShowAnimationEnd),
               "raised when showing ends")
        .Event("OnHideAnimationStart", static_cast<Ev>(&BasePageAnimator::OnHideAnimationStart),
               "raised when hiding starts")
        .Event("OnHideAnimationEnd", static_cast<Ev>(&BasePageAnimator::OnHideAnimationEnd),
               "raised when hiding ends (the page is then inactive)")
        .Operation(
            "Show", [](T& a) { a.Show(); }, "plays the show animation")
        .Operation(
            "Hide", [](T& a) { a.Hide(); }, "plays the hide animation");
}

// Turns the state that OnStateChange passes into the word used in scenes. Each result is a literal
// that lives for the whole run. The words must match the startState table in RegisterSideMenu, or
// a listener would see a name that a scene cannot write.
const char* StateName(Menu::Enums::State state) {
    switch (state) {
        case Menu::Enums::State::Default:
            return "Default";
        case Menu::Enums::State::Open:
            return "Open";
        case Menu::Enums::State::Close:
            return "Close";
    }
    // For a value outside the enumeration, which C++ lets a cast produce. The enumerators
    // themselves all return inside the switch.
    return "Unknown";
}

// Registers the stack first, then the pages it holds, then the animators that each page needs on
// its object. The two page helpers supply what is common, so only what sets a type apart is
// written out here.
void RegisterPages(TypeRegistry& registry) {
    // The order in pageStack matters: with [Home, Settings], Home lies at the bottom and Settings
    // is on top, so HideLastState pops Settings first. ShowPage takes the address of what PageAt
    // returns, which is never null because PageAt throws when it finds nothing.
    registry
        .Add<UIPagesController>("UIPagesController",
                                "the page stack: the back key and pushes and pops of pages")
        .Field("adsController", &UIPagesController::adsController,
               "shows the interstitial of pages that ask for one")
        .Field("pageStack", &UIPagesController::pageStack,
               "the pages open at the start, the first at the bottom")
        .OperationWith<std::string>(
            "ShowPage",
            [](UIPagesController& p, std::string path) { p.ShowPage(&PageAt(p.GetScene(), path)); },
            "pushes the page on the object at that path")
        .Operation(
            "HideLastState", [](UIPagesController& p) { p.HideLastState(); }, "pops the top page");

    // The builder is kept in a variable so that PageMembers can take it by reference. This page
    // and the overlay add nothing of their own; they differ in what happens to the page beneath.
    auto simple = registry.Add<UISimplePage>("UISimplePage",
                                             "a page that replaces the one beneath while it shows");
    PageMembers(simple);
    auto overlay =
        registry.Add<UIOverlayPage>("UIOverlayPage", "a page shown over the one beneath");
    PageMembers(overlay);

    using FakeLoadingScripts::FakeLoadingScreen;
    // Besides its own fields this page takes all the common ones, including the need for an
    // animator on the same object, although it is a timed screen and not one that the user
    // navigates to.
    auto loading = registry.Add<FakeLoadingScreen>(
        "FakeLoadingScreen",
        "the timed loading page the app opens on, which waits for an interstitial");
    // The two times work together: with a waitingTimeout of 5 and a cyclesDelay of 0.5 there is
    // room for about ten checks before the wait ends. A delay longer than the timeout leaves no
    // room for a repeated check.
    PageMembers(loading)
        .Field("waitingTimeout", &FakeLoadingScreen::waitingTimeout, "seconds it waits at most")
        .Field("cyclesDelay", &FakeLoadingScreen::cyclesDelay,
               "seconds between checks for a loaded ad")
        .Field("animationChangeCurve", &FakeLoadingScreen::animationChangeCurve,
               "easing of the bar's moves")
        .Field("adsController", &FakeLoadingScreen::adsController, "the scene's AdsController")
        .Field("loadingBar", &FakeLoadingScreen::loadingBar, "the bar it fills")
        .Field("percentText", &FakeLoadingScreen::percentText,
               "label of the percentage; may be null");

    // The animator goes on the same object as its page, as PageMembers asks for through Needs. It
    // has no reference to the page among its fields.
    auto simpleAnimator = registry.Add<UI::Animations::SimplePageAnimator>(
        "SimplePageAnimator", "shows and hides its page with a slide");
    AnimatorMembers(simpleAnimator)
        .Field("animations", &UI::Animations::SimplePageAnimator::animations,
               "the show and hide slides");
    // Fills the same role as the slide animator, and either satisfies a page's Needs, because that
    // asks for the base class. The animations fields share a name but hold different data, slides
    // there and fades here, so a record cannot simply be moved from one type to the other.
    auto overlayAnimator = registry.Add<UI::Animations::OverlayPageAnimator>(
        "OverlayPageAnimator", "shows and hides its page with a fade");
    AnimatorMembers(overlayAnimator)
        .Field("animations", &UI::Animations::OverlayPageAnimator::animations,
               "the show and hide fades");
}

// A box reaches the screen through three parts: the preset setter holds the text and asks its
// pool, the pool holds the template and the page stack, and the box is pushed on that stack as a
// page. References lead only in this direction, so a box has no field for its pool.
void RegisterBoxes(TypeRegistry& registry) {
    using namespace MessageBoxScripts;
    using namespace DialogueBoxScripts;

    auto message =
        registry.Add<MessageBox>("MessageBox", "a message with an OK button, shown over the page");
    // A Rule without a name goes with the field registered just before it, so each pair has to
    // stay together when fields are moved or added. The OK button and the background share one
    // check because a tap on either closes the box; the label has none.
    PageMembers(message)
        .Field("text", &MessageBox::text, "the message's label")
        .Field("okButton", &MessageBox::okButton, "closes the box")
        .Rule(&MessageBox::ButtonProblem)
        .Field("background", &MessageBox::background, "a tap on it closes the box")
        .Rule(&MessageBox::ButtonProblem);

    // Like the message box, this is a page, so it also needs an animator on its object and can be
    // closed by the back key if hideByEscape is set.
    auto dialogue = registry.Add<DialogueBox>(
        "DialogueBox", "a question with Yes and No buttons, shown over the page");
    // There are three ways out but only two signals: yes and no each raise their own, while a tap
    // on the background closes the box and raises neither. Code that waits for an answer must
    // therefore allow for none coming. As above, each unnamed Rule belongs to the field before it.
    PageMembers(dialogue)
        .Field("text", &DialogueBox::text, "the question's label")
        .Field("yesButton", &DialogueBox::yesButton, "answers yes")
        .Rule(&DialogueBox::ButtonProblem)
        .Field("noButton", &DialogueBox::noButton, "answers no")
        .Rule(&DialogueBox::ButtonProblem)
        .Field("background", &DialogueBox::background,
               "a tap on it closes the box without an answer")
        .Rule(&DialogueBox::ButtonProblem)
        .Watchable("OnYesButtonClick", &DialogueBox::OnYesButtonClick, "raised by the yes answer")
        .Watchable("OnNoButtonClick", &DialogueBox::OnNoButtonClick, "raised by the no answer");

    // The page stack is set on the pool, so a scene chooses here where its messages appear, and
    // all boxes of one pool go to the same stack.
    registry.Add<MessageBoxPool>("MessageBoxPool", "reusable copies of the message box")
        .Field("uiPagesController", &MessageBoxPool::uiPagesController,
               "the page stack the boxes are pushed on")
        .Field("messageBoxPrefab", &MessageBoxPool::messageBoxPrefab, "template of the box");
    // Separate from the message pool because the template is of another type; both can name the
    // same page stack.
    registry.Add<DialogueBoxPool>("DialogueBoxPool", "reusable copies of the dialogue box")
        .Field("uiPagesController", &DialogueBoxPool::uiPagesController,
               "the page stack the boxes are pushed on")
        .Field("dialogueBoxPrefab", &DialogueBoxPool::dialogueBoxPrefab, "template of the box");

    // For messages known when the scene is written: the text is localized data on the component
    // and the operation has no argument, so a button can be wired straight to it. Each fixed
    // message needs its own setter, but they can all share one pool.
    registry
        .Add<OnMessageBoxPresetDataSetter>("OnMessageBoxPresetDataSetter",
                                           "shows a message box with a set text")
        .Field("messageBoxPool", &OnMessageBoxPresetDataSetter::messageBoxPool, "the pool of boxes")
        .Field("localizedTexts", &OnMessageBoxPresetDataSetter::localizedTexts, "the message")
        .Operation(
            "ShowMessageBoxWithPresetData",
            [](OnMessageBoxPresetDataSetter& s) { s.ShowMessageBoxWithPresetData(); },
            "shows the box");
    // The answer events sit here and not on the box, because boxes are reused copies that may
    // serve several questions. Wiring on the setter stays with its own question. Closing the box
    // by its background gives no answer, so nothing essential should depend on one of the two
    // events being raised.
    registry
        .Add<OnDialogueBoxPresetDataSetter>(
            "OnDialogueBoxPresetDataSetter",
            "asks a set question in a dialogue box and passes on the answer")
        .Field("dialogueBoxPool", &OnDialogueBoxPresetDataSetter::dialogueBoxPool,
               "the pool of boxes")
        .Field("localizedTexts", &OnDialogueBoxPresetDataSetter::localizedTexts, "the question")
        .Event("onYesButtonClick", &OnDialogueBoxPresetDataSetter::onYesButtonClick,
               "raised by the yes answer")
        .Event("onNoButtonClick", &OnDialogueBoxPresetDataSetter::onNoButtonClick,
               "raised by the no answer")
        .Operation(
            "ShowDialogueBoxWithPresetData",
            [](OnDialogueBoxPresetDataSetter& s) { s.ShowDialogueBoxWithPresetData(); },
            "asks the question");
}

// The names come from the Menu alias, as the namespace and the class are both called
// SideAndSlideMenu; the using lines let the short name mean the class in this function.
void RegisterSideMenu(TypeRegistry& registry) {
    using Menu::SideAndSlideMenu;
    using Menu::Enums::Placement;
    using Menu::Enums::State;
    // The snap limit is a squared distance: with minLerpedMagnitude at 4 the panel jumps to its
    // end once less than 2 units are left, since 2 * 2 = 4. The glide covers a share of what
    // remains, so its steps shrink and it needs this limit to finish. The overlay button, shade
    // and blur may each be left null. OnStateChange carries an enum, so it gets a converter to a
    // word.
    registry
        .Add<SideAndSlideMenu>("SideAndSlideMenu",
                               "a panel that slides in from an edge of the screen")
        .Enum("placement", &SideAndSlideMenu::placement,
              {{"Left", Placement::Left},
               {"Right", Placement::Right},
               {"Top", Placement::Top},
               {"Bottom", Placement::Bottom}},
              "the edge it comes from")
        .Enum("startState", &SideAndSlideMenu::startState,
              {{"Default", State::Default}, {"Open", State::Open}, {"Close", State::Close}},
              "open or closed at the start")
        .State("state",
               [](const SideAndSlideMenu& m) {
                   // Wrapped in std::string so that the getter returns an owned text instead of a
                   // pointer. The tests run in order: Open gives "Open", otherwise Close gives
                   // "Close", and the remaining case is "Default". The words are those of
                   // startState, so a scene can compare the two.
                   return std::string(m.State() == State::Open    ? "Open"
                                      : m.State() == State::Close ? "Close"
                                                                  : "Default");
               })
        .Field("decelerationRate", &SideAndSlideMenu::decelerationRate,
               "share of the remaining way covered per second of the glide")
        .Field("minLerpedMagnitude", &SideAndSlideMenu::minLerpedMagnitude,
               "squared distance below which the glide snaps onto its end")
        .Field("overlayCloseButton", &SideAndSlideMenu::overlayCloseButton,
               "area that closes the menu, taking taps only while open; may be null")
        .Field("overlayImage", &SideAndSlideMenu::overlayImage,
               "shade that fades in as the menu opens; may be null")
        .Field("blurImage", &SideAndSlideMenu::blurImage,
               "blur that grows as the menu opens; may be null")
        .Field("maxBlur", &SideAndSlideMenu::maxBlur, "the blur when fully open")
        .Watchable("OnLerpProgress", &SideAndSlideMenu::OnLerpProgress,
                   "raised with the openness 0..1 as it moves")
        .Watchable<State>("OnStateChange", &SideAndSlideMenu::OnStateChange,
                          "raised with the new state", [](State s) { return StateName(s); })
        .Operation(
            "Open", [](SideAndSlideMenu& m) { m.Open(); }, "slides it open")
        .Operation(
            "Close", [](SideAndSlideMenu& m) { m.Close(); }, "slides it closed");
}

}  // namespace

// Keeps the area to one call for BuiltInTypes(). The order of the three calls is the order in
// which the types appear in the reference list, with pages ahead of the boxes that build on them.
void RegisterPagesTypes(TypeRegistry& registry) {
    RegisterPages(registry);
    RegisterBoxes(registry);
    RegisterSideMenu(registry);
}

}  // namespace SceneFile

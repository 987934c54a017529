// Scene fields of page navigation: the page stack and its pages, the page animators, the
// message and dialogue boxes with their pools and preset openers, and the side menu.
#include <stdexcept>

#include "ads/AdsController.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "language/TextLocalization.h"
#include "scene/registry/BuiltInTypes.h"
#include "scene/registry/RecordReaders.h"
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

namespace {

using namespace UI::UIStates;
using UI::Animations::BasePageAnimator;
namespace Menu = UI::UIStates::SideAndSlideMenu;

// The page on the object at `path`, for a push called by wiring or a script.
UIBasePage& PageAt(const Engine::Scene& scene, const std::string& path) {
    // Nothing is cached: each push looks the path up again, so a page that was added or moved
    // after loading is found where it is now.
    const Engine::GameObject* object = scene.Find(path);
    // Stops a missing object before it is dereferenced. The text starts with the name of the
    // operation, as that is what the author of the wiring knows.
    if (!object) throw std::invalid_argument("ShowPage: no object '" + path + "'");
    // The search is for the base class, so one operation serves every kind of page. No single
    // registered name fits them all, hence the general word "page".
    return object->RequireComponent<UIBasePage>("page");
}

// What every page has (UIBasePage).
template <class T>
TypeBuilder<T>& PageMembers(TypeBuilder<T>& type) {
    // Shared by the simple, overlay and loading pages and by both boxes, so a field added here
    // appears on all of them. Show goes through a T reference and so runs the version that the
    // concrete page has.
    return type.Field("hideByEscape", &T::hideByEscape)
        .Field("showInterAdOnHide", &T::showInterAdOnHide)
        .Field("UIPagesController", &T::UIPagesController)
        .Operation("Show", [](T& page) { page.Show(); });
}

// What every page animator has (BasePageAnimator). Its events are declared on the base class.
template <class T>
TypeBuilder<T>& AnimatorMembers(TypeBuilder<T>& type) {
    using Ev = Engine::SceneEvent<> T::*;
    // A pointer taken as &BasePageAnimator::X has the base class in its type. The cast turns it
    // into a pointer to a member of T, the class this builder is for; base to derived is the
    // direction C++ allows for member pointers.
    return type.Field("SetActiveOnInitialize", &T::SetActiveOnInitialize)
        .Event("OnShowAnimationStart", static_cast<Ev>(&BasePageAnimator::OnShowAnimationStart))
        .Event("OnShowAnimationEnd", static_cast<Ev>(&BasePageAnimator::OnShowAnimationEnd))
        .Event("OnHideAnimationStart", static_cast<Ev>(&BasePageAnimator::OnHideAnimationStart))
        .Event("OnHideAnimationEnd", static_cast<Ev>(&BasePageAnimator::OnHideAnimationEnd))
        .Operation("Show", [](T& a) { a.Show(); })
        .Operation("Hide", [](T& a) { a.Hide(); });
}

// Gives listeners of OnStateChange a word for the state. The results are string literals, so they
// stay valid for the whole run and nobody has to free them. A new State value needs a case here,
// an entry in the startState table and a branch in the "state" getter.
const char* StateName(Menu::Enums::State state) {
    switch (state) {
        case Menu::Enums::State::Default:
            return "Default";
        case Menu::Enums::State::Open:
            return "Open";
        case Menu::Enums::State::Close:
            return "Close";
    }
    // Reached only by a number cast to State that matches no enumerator; without it such a value
    // would run off the end of the function.
    return "Unknown";
}

void RegisterPages(TypeRegistry& registry) {
    // PageAt either returns a page or throws, so the pointer given to ShowPage is never null, and
    // after a failed lookup the stack is not touched. The pointer leads to the page in the scene,
    // not to a copy.
    registry.Add<UIPagesController>("UIPagesController")
        .Field("adsController", &UIPagesController::adsController)
        .Field("pageStack", &UIPagesController::pageStack)
        .OperationWith<std::string>(
            "ShowPage",
            [](UIPagesController& p, std::string path) { p.ShowPage(&PageAt(p.GetScene(), path)); })
        .Operation("HideLastState", [](UIPagesController& p) { p.HideLastState(); });

    // The builder is a named variable because PageMembers takes it by reference. Its result can be
    // dropped here, as this page adds no fields of its own.
    auto simple = registry.Add<UISimplePage>("UISimplePage");
    PageMembers(simple);
    auto overlay = registry.Add<UIOverlayPage>("UIOverlayPage");
    PageMembers(overlay);

    using FakeLoadingScripts::FakeLoadingScreen;
    // The screen has its own adsController, separate from the one on UIPagesController, so a scene
    // that uses both must set both.
    auto loading = registry.Add<FakeLoadingScreen>("FakeLoadingScreen");
    PageMembers(loading)
        .Field("waitingTimeout", &FakeLoadingScreen::waitingTimeout)
        .Field("cyclesDelay", &FakeLoadingScreen::cyclesDelay)
        .Field("animationChangeCurve", &FakeLoadingScreen::animationChangeCurve)
        .Field("adsController", &FakeLoadingScreen::adsController)
        .Field("loadingBar", &FakeLoadingScreen::loadingBar)
        .Field("percentText", &FakeLoadingScreen::percentText);

    // The events and the Show and Hide operations come from AnimatorMembers. Only animations is
    // registered per class, since it is a member of each animator and not of the shared base.
    auto simpleAnimator = registry.Add<UI::Animations::SimplePageAnimator>("SimplePageAnimator");
    AnimatorMembers(simpleAnimator)
        .Field("animations", &UI::Animations::SimplePageAnimator::animations);
    auto overlayAnimator = registry.Add<UI::Animations::OverlayPageAnimator>("OverlayPageAnimator");
    AnimatorMembers(overlayAnimator)
        .Field("animations", &UI::Animations::OverlayPageAnimator::animations);
}

// The parts build on each other: a preset setter points to a pool, and a pool points to a box
// template and to the page stack. Boxes are pages themselves, which is why they go through
// PageMembers first.
void RegisterBoxes(TypeRegistry& registry) {
    using namespace MessageBoxScripts;
    using namespace DialogueBoxScripts;

    auto message = registry.Add<MessageBox>("MessageBox");
    PageMembers(message)
        .Field("text", &MessageBox::text)
        .Field("okButton", &MessageBox::okButton)
        .Field("background", &MessageBox::background);

    // The two answers are Watchable on the box. For a preset question, the events that a scene can
    // wire are the onYesButtonClick and onNoButtonClick of OnDialogueBoxPresetDataSetter below.
    auto dialogue = registry.Add<DialogueBox>("DialogueBox");
    PageMembers(dialogue)
        .Field("text", &DialogueBox::text)
        .Field("yesButton", &DialogueBox::yesButton)
        .Field("noButton", &DialogueBox::noButton)
        .Field("background", &DialogueBox::background)
        .Watchable("OnYesButtonClick", &DialogueBox::OnYesButtonClick)
        .Watchable("OnNoButtonClick", &DialogueBox::OnNoButtonClick);

    // Mind the spelling: pools use "uiPagesController", while pages use "UIPagesController". The
    // strings follow the C++ members, so the two are not interchangeable in a scene.
    registry.Add<MessageBoxPool>("MessageBoxPool")
        .Field("uiPagesController", &MessageBoxPool::uiPagesController)
        .Field("messageBoxPrefab", &MessageBoxPool::messageBoxPrefab);
    registry.Add<DialogueBoxPool>("DialogueBoxPool")
        .Field("uiPagesController", &DialogueBoxPool::uiPagesController)
        .Field("dialogueBoxPrefab", &DialogueBoxPool::dialogueBoxPrefab);

    // The operation needs no argument because the text is a field, so one such component stands
    // for one fixed message.
    registry.Add<OnMessageBoxPresetDataSetter>("OnMessageBoxPresetDataSetter")
        .Field("messageBoxPool", &OnMessageBoxPresetDataSetter::messageBoxPool)
        .Field("localizedTexts", &OnMessageBoxPresetDataSetter::localizedTexts)
        .Operation("ShowMessageBoxWithPresetData",
                   [](OnMessageBoxPresetDataSetter& s) { s.ShowMessageBoxWithPresetData(); });
    // Like the message setter, but with events for both answers, so what follows a yes or a no is
    // wired here and not on the pooled box.
    registry.Add<OnDialogueBoxPresetDataSetter>("OnDialogueBoxPresetDataSetter")
        .Field("dialogueBoxPool", &OnDialogueBoxPresetDataSetter::dialogueBoxPool)
        .Field("localizedTexts", &OnDialogueBoxPresetDataSetter::localizedTexts)
        .Event("onYesButtonClick", &OnDialogueBoxPresetDataSetter::onYesButtonClick)
        .Event("onNoButtonClick", &OnDialogueBoxPresetDataSetter::onNoButtonClick)
        .Operation("ShowDialogueBoxWithPresetData",
                   [](OnDialogueBoxPresetDataSetter& s) { s.ShowDialogueBoxWithPresetData(); });
}

void RegisterSideMenu(TypeRegistry& registry) {
    using Menu::SideAndSlideMenu;
    using Menu::Enums::Placement;
    using Menu::Enums::State;
    // startState is read from the scene, whereas "state" is given only a function that reads the
    // menu, so it reports the current state and cannot be set. To change it, call Open or Close.
    registry.Add<SideAndSlideMenu>("SideAndSlideMenu")
        .Enum("placement", &SideAndSlideMenu::placement,
              {{"Left", Placement::Left},
               {"Right", Placement::Right},
               {"Top", Placement::Top},
               {"Bottom", Placement::Bottom}})
        .Enum("startState", &SideAndSlideMenu::startState,
              {{"Default", State::Default}, {"Open", State::Open}, {"Close", State::Close}})
        .State("state",
               [](const SideAndSlideMenu& m) {
                   // Uses the same words as the startState table, so the two can be compared as
                   // text. Close fails the first test, passes the second and gives "Close";
                   // everything that is neither Open nor Close ends as "Default".
                   return std::string(m.State() == State::Open ? "Open" : m.State() == State::Close ? "Close" : "Default");
               })
        .Field("decelerationRate", &SideAndSlideMenu::decelerationRate)
        .Field("minLerpedMagnitude", &SideAndSlideMenu::minLerpedMagnitude)
        .Field("overlayCloseButton", &SideAndSlideMenu::overlayCloseButton)
        .Field("overlayImage", &SideAndSlideMenu::overlayImage)
        .Field("blurImage", &SideAndSlideMenu::blurImage)
        .Field("maxBlur", &SideAndSlideMenu::maxBlur)
        .Watchable("OnLerpProgress", &SideAndSlideMenu::OnLerpProgress)
        .Watchable<State>("OnStateChange", &SideAndSlideMenu::OnStateChange,
                          [](State s) { return StateName(s); })
        .Operation("Open", [](SideAndSlideMenu& m) { m.Open(); })
        .Operation("Close", [](SideAndSlideMenu& m) { m.Close(); });
}

}  // namespace

// The one entry point of this area: the three helpers are in the unnamed namespace and cannot be
// called from elsewhere.
void RegisterPagesTypes(TypeRegistry& registry) {
    RegisterPages(registry);
    RegisterBoxes(registry);
    RegisterSideMenu(registry);
}

}  // namespace SceneFile

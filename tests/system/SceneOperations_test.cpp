// The registered operations of the app's types, called on a created scene the way scene wiring
// and scripts call them (through the registry), one after another, each with what it must do;
// and the load errors of fields that the app's types add.
#include <gtest/gtest.h>

#include <functional>

#include "addon_load/AddonLoader.h"
#include "addon_page/FillerInAddonPage.h"
#include "addon_page/FixedScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "language/NowLanguage.h"
#include "scene/SceneLoadError.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"
#include "support/TextChecks.h"
#include "system/AllTypes.h"
#include "ui/boxes/DialogueBox.h"
#include "ui/boxes/MessageBox.h"
#include "ui/pages/UIPagesController.h"
#include "ui/side_menu/SideAndSlideMenu.h"
#include "utils/audio/AudioMuteChanger.h"

using TestSupport::SceneDriver;
using TestSupport::TestWorld;

namespace {

// JSON for the "animations" of a SimplePageAnimator: showing moves the page from (0, -50) to (0,
// 0), and hiding takes the same way back. The curves are given by name, so a scene that uses this
// text has to declare a curve "ease" among its assets, as SmallApp does.
std::string Slide() {
    return R"({"showAnimationParameters": {"animationStartPosition": [0, -50], "duration": 0.1, "animationXPositionCurve": "ease",
                                           "animationYPositionCurve": "ease", "animationEndPosition": [0, 0]},
               "hideAnimationParameters": {"animationStartPosition": [0, 0], "duration": 0.1, "animationXPositionCurve": "ease",
                                           "animationYPositionCurve": "ease", "animationEndPosition": [0, -50]}})";
}
// The same for an OverlayPageAnimator, which works on alpha: 0 to 1 on show, 1 to 0 on hide. Its
// members differ from those of Slide, so the two texts can't be swapped between the animators.
std::string Fade() {
    return R"({"showAnimationParameters": {"animationStartAlpha": 0, "duration": 0.1, "animationAlphaCurve": "ease", "animationEndAlpha": 1},
               "hideAnimationParameters": {"animationStartAlpha": 1, "duration": 0.1, "animationAlphaCurve": "ease", "animationEndAlpha": 0}})";
}

// A small app: every type whose operations are called below, set up as its creation needs.
std::string SmallApp() {
    // A complete component array, used unchanged for both Main and Second. The CanvasGroup has to
    // be there because the animator works on the group of its own object, and its Show throws
    // without one.
    const std::string page =
        R"([{"type": "CanvasGroup"}, {"type": "SimplePageAnimator", "animations": )" + Slide() +
        R"(}, {"type": "UISimplePage", "UIPagesController": "Pages", "showInterAdOnHide": false}])";
    // Two components without the enclosing brackets. The templates Box and Question open the
    // array, insert this, then add their own box component and close it.
    const std::string box =
        R"({"type": "CanvasGroup"}, {"type": "OverlayPageAnimator", "animations": )" + Fade() + "}";
    // A child object for both box templates. They refer to it as "@Box/Text" and "@Question/Text",
    // so its name has to stay in step with those paths.
    const std::string text =
        R"({"name": "Text", "components": [{"type": "Text"}, {"type": "TextAutoSize"}, {"type": "TextLocalization"}]})";
    // Builds a child with an image and a button. The name passed in is the last part of a path in
    // the template, as "Ok" is in "@Box/Ok".
    auto button = [](const char* name) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"type": "Image"}, {"type": "Button"}]})";
    };
    // Raw string pieces joined around the fragments above, so a comma or bracket at a seam may
    // belong to either side. References that start with "@" point to templates, the others to
    // scene objects. Object names double as the keys of the calls table in the test: renaming one
    // here means renaming it there. The carousel's children stand 100 apart in a view 100 wide,
    // which gives the test its page offsets.
    return R"({
      "assets": {"images": {"shot": "shot.png"},
                 "curves": {"ease": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
                 "localized": {"hello": [{"language": "English", "item": "Hi"}, {"language": "Indonesian", "item": "Hai"},
                                        {"language": "Portuguese", "item": "Oi"}]}},
      "templates": [
        {"name": "Paragraph", "components": [{"type": "Text"}, {"type": "TextAutoSize"}, {"type": "TextLocalization"}]},
        {"name": "Shot", "components": [{"type": "Image"}, {"type": "ImageController"}]},
        {"name": "Box", "components": [)" +
           box + R"(, {"type": "MessageBox", "text": "@Box/Text", "okButton": "@Box/Ok",
                                                      "background": "@Box/Ok"}],
         "children": [)" +
           text + "," + button("Ok") + R"(]},
        {"name": "Question", "components": [)" +
           box + R"(, {"type": "DialogueBox", "text": "@Question/Text",
                                                          "yesButton": "@Question/Yes", "noButton": "@Question/No",
                                                          "background": "@Question/No"}],
         "children": [)" +
           text + "," + button("Yes") + "," + button("No") + R"(]}
      ],
      "objects": [
        {"name": "Ads", "components": [{"type": "AdSettings", "gameId": "g", "defaultKeys": {"BannerId": "b",
                                          "InterstitialAdId": "i", "RewardedAdId": "r", "NativeAdId": "n"}},
                                       {"type": "AdsController", "adSettings": "Ads"}]},
        {"name": "Loader", "components": [{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files"}]},
        {"name": "Info", "components": [{"type": "AddonPageInformation", "modName": "pack.mcaddon",
                                         "description": ["hello", "hello"], "supportedVersions": "hello", "images": ["shot"]}]},
        {"name": "Pages", "components": [{"type": "UIPagesController", "adsController": "Ads", "pageStack": ["Main"]}]},
        {"name": "Main", "components": )" +
           page + R"(},
        {"name": "Second", "components": )" +
           page + R"(},
        {"name": "Texts"}, {"name": "Shots"},
        {"name": "Filler", "components": [{"type": "FillerInAddonPage", "descriptionTextPrefab": "@Paragraph",
            "descriptionTextContainer": "Texts", "supportedVersionsTextPrefab": "@Paragraph", "supportedVersionsTextContainer": "Texts",
            "imagePrefab": "@Shot", "imageContainer": "Shots", "AddonLoader": "Loader"}]},
        {"name": "Carousel", "rect": {"sizeDelta": [100, 100]},
         "components": [{"type": "ScrollRect", "content": "Carousel/Content", "vertical": false}, {"type": "FixedScrollRect"}],
         "children": [{"name": "Content", "rect": {"sizeDelta": [400, 100]}, "children": [
            {"name": "A", "rect": {"anchoredPosition": [0, 0]}}, {"name": "B", "rect": {"anchoredPosition": [100, 0]}},
            {"name": "C", "rect": {"anchoredPosition": [200, 0]}}]}]},
        {"name": "Lang", "components": [{"type": "Dropdown"}, {"type": "LanguageDropdown"}]},
        {"name": "Greeting", "components": [{"type": "Text"}, {"type": "TextAutoSize"},
                                            {"type": "TextLocalization", "OnAwakeLocalizedTexts": "hello"}]},
        {"name": "Mute", "components": [{"type": "Image"}, {"type": "Toggle"},
                                        {"type": "AudioToggleButton", "buttonImage": "Mute", "volumeOn": "shot", "volumeOff": "shot"}]},
        {"name": "Review", "components": [{"type": "InAppReview"}]},
        {"name": "Link", "components": [{"type": "LinkOpener"}]},
        {"name": "Menu", "rect": {"sizeDelta": [300, 1000]}, "components": [{"type": "SideAndSlideMenu"}]},
        {"name": "MessagePool", "components": [{"type": "MessageBoxPool", "uiPagesController": "Pages", "messageBoxPrefab": "@Box"}]},
        {"name": "Message", "components": [{"type": "OnMessageBoxPresetDataSetter", "messageBoxPool": "MessagePool",
                                            "localizedTexts": "hello"}]},
        {"name": "QuestionPool", "components": [{"type": "DialogueBoxPool", "uiPagesController": "Pages",
                                                 "dialogueBoxPrefab": "@Question"}]},
        {"name": "Ask", "components": [{"type": "OnDialogueBoxPresetDataSetter", "dialogueBoxPool": "QuestionPool",
                                        "localizedTexts": "hello"}]},
        {"name": "Consent", "components": [{"type": "Toggle"}, {"type": "AdsToggleDefaultState", "mediator": "UnityAds",
                                                                 "adSettings": "Ads"}]},
        {"name": "Runner", "components": [{"type": "AdsRunner", "adsController": "Ads", "addonLoader": "Loader"}]},
        {"name": "Install", "components": [{"type": "Image"}, {"type": "Button", "OnClick": [
            {"object": "Runner", "call": "AdsRunner.ShowInterAdWithRewardAction"}]}]},
        {"name": "Done", "components": [{"type": "SetActiveOnAddonLoad", "allowResults": ["Success"], "isActive": false}]},
        {"name": "Retry", "components": [{"type": "Image"}, {"type": "Button"},
                                         {"type": "SetInteractableOnAddonLoad", "allowResults": ["ConnectionError"], "interactable": false}]},
        {"name": "Sparkle", "components": [{"type": "ParticleSystem", "loop": true}]}
      ]})";
}

// Finds a component by the path of its object. The path must exist, as the result of Find is used
// directly. T may be a base class: Get<UIBasePage> on "Second" yields its UISimplePage.
template <class T>
T& Get(Engine::Scene& s, const std::string& path) {
    return s.Find(path)->RequireComponent<T>(typeid(T).name());
}

// One step of the long test: what to call, on which object, with what, and how to tell that it
// worked.
struct Call {
    std::string object;
    std::string operation;  // "Type.Operation"
    // Left as {} for operations without an argument. Load results travel as numbers: Done is given
    // 0 and reacts as for its allowed "Success", Retry is given 4 and reacts as for
    // "ConnectionError".
    SceneFile::Argument argument;
    // Gets the scene for component state and the world for what reached the fake platform, such as
    // requests, settings and opened pages.
    std::function<void(Engine::Scene&, TestWorld&)> check;
};

// Resolves a call in three steps, type, operation, then component on the object, and runs it. A
// failed ASSERT leaves just this function, so the caller still runs its frames and the check for
// that row.
void Invoke(Engine::Scene& scene, const Call& call) {
    // Splits at the first dot: in "Button.Click" it is at index 6, so the type is the first 6
    // characters, "Button", and the operation starts at index 7, "Click".
    const auto dot = call.operation.find('.');
    const SceneFile::ComponentType* type =
        SceneFile::BuiltInTypes().Find(call.operation.substr(0, dot));
    ASSERT_NE(type, nullptr);
    // The kind of the argument is part of the lookup, so a known name with the wrong kind of
    // argument also ends in the message below.
    const SceneFile::OperationEntry* op =
        type->Operation(call.operation.substr(dot + 1), SceneFile::KindOf(call.argument));
    ASSERT_NE(op, nullptr) << "no such operation with this argument";
    // The type entry itself picks its component from the object, which lets this function work
    // without knowing the C++ class.
    Engine::Component* target = type->find(*scene.Find(call.object));
    ASSERT_NE(target, nullptr);
    op->call(*target, call.argument);
}

// The page shown last is at the back of the stack. The stack must not be empty; here Main lies at
// its bottom from the load on.
UI::UIStates::UIBasePage* Top(Engine::Scene& s) {
    return Get<UI::UIStates::UIPagesController>(s, "Pages").pageStack.back();
}

}  // namespace

// All rows run on one scene, and many start from what earlier rows left, so their order is part of
// the test. The page stack goes from Main to Main and Second, back to Main, the same once more,
// then to the message box on Main, back to Main, and last to the dialogue box on Main.
TEST(SceneOperations, CalledThroughTheRegistryDoWhatTheirComponentsDo) {
    using namespace UI::UIStates;
    TestWorld kit;
    // Written before the load because the scene's image asset "shot" refers to this file.
    kit.WritePng("shot.png", 16, 9);
    auto scene = kit.Load(SmallApp());
    SceneDriver(*scene).Frames(30);  // creation, start, the first page's show

    // The first rows build on each other: Filler hands the add-on to the loader, Install requests
    // it, and Runner then expects a second request. A new row that loads something has to go after
    // these or change their counts.
    const std::vector<Call> calls = {
        {"Filler", "FillerInAddonPage.SetInformationToAddonPage", std::string("Info"),
         [](auto& s, auto&) {
             // The modName of the Info object has reached the loader. The next row relies on it,
             // since the address requested there must end with the same name.
             EXPECT_EQ(Get<AddonLoad::AddonLoader>(s, "Loader").ModName(), "pack.mcaddon");
             EXPECT_EQ(Get<AddonPageFillIn::FillerInAddonPage>(s, "Filler")
                           .DescriptionTextsOnScene()
                           .size(),
                       2u);
             // One child for the single entry in "images". The two texts counted above come from
             // "hello" being listed twice in the description: equal entries are not merged.
             EXPECT_EQ(s.Find("Shots")->ChildCount(), 1u);
         }},
        {"Install",
         "Button.Click",
         {},
         [](auto&, auto& k) {
             // No ad is loaded: the gate answers at once and the load of the current add-on starts.
             ASSERT_TRUE(k.platform.fakeHttp.Last());
             // Reads through the pointer checked by the ASSERT, so that has to come first. The
             // click reached the runner through the button's OnClick wiring in the scene, not
             // through a direct call.
             EXPECT_TRUE(k.platform.fakeHttp.Last()->Location().ends_with("pack.mcaddon"));
         }},
        {"Runner",
         "AdsRunner.ShowVideoAdWithRewardAction",
         {},
         [](auto&, auto& k) { EXPECT_EQ(k.platform.fakeHttp.Requests().size(), 2u); }},
        {"Loader", "AddonLoader.StopLoadingAddon", {}, [](auto&, auto&) {}},
        {"Carousel",
         "FixedScrollRect.NextImage",
         {},
         [](auto& s, auto&) { EXPECT_EQ(Get<UI::FixedScrollRect>(s, "Carousel").NowImage(), 1); }},
        {"Carousel", "FixedScrollRect.SetPage", 2,
         [](auto& s, auto&) {
             // Pages are 100 apart, so page 2 (child C at x = 200) is in view when the content has
             // moved by -200. The rows around it go from image 0 to 1, then 2, then back to 1.
             EXPECT_EQ(s.Find("Carousel/Content")->Transform().anchoredPosition,
                       Engine::Vector2(-200, 0));
         }},
        {"Carousel",
         "FixedScrollRect.PreviousImage",
         {},
         [](auto& s, auto&) { EXPECT_EQ(Get<UI::FixedScrollRect>(s, "Carousel").NowImage(), 1); }},
        {"Pages", "UIPagesController.ShowPage", std::string("Second"),
         [](auto& s, auto&) { EXPECT_EQ(Top(s), &Get<UIBasePage>(s, "Second")); }},
        {"Pages",
         "UIPagesController.HideLastState",
         {},
         [](auto& s, auto&) { EXPECT_EQ(Top(s), &Get<UIBasePage>(s, "Main")); }},
        {"Second",
         "UISimplePage.Show",
         {},
         [](auto& s, auto&) { EXPECT_EQ(Top(s), &Get<UIBasePage>(s, "Second")); }},
        {"Pages", "UIPagesController.HideLastState", {}, [](auto&, auto&) {}},
        {"Message",
         "OnMessageBoxPresetDataSetter.ShowMessageBoxWithPresetData",
         {},
         [](auto& s, auto&) {
             // The stack holds base page pointers, so the cast is what shows that a message box
             // came up. The ASSERT after it leaves the lambda before a null box is used.
             auto* box = dynamic_cast<MessageBoxScripts::MessageBox*>(Top(s));
             ASSERT_NE(box, nullptr);
             // "Hi" is the English item of "hello": this row has to run before Lang switches the
             // language.
             EXPECT_EQ(box->Text()->Object().template GetComponent<Engine::Text>()->text, "Hi");
         }},
        {"Pages",
         "UIPagesController.HideLastState",
         {},
         [](auto& s, auto&) { EXPECT_EQ(Top(s), &Get<UIBasePage>(s, "Main")); }},
        {"Ask",
         "OnDialogueBoxPresetDataSetter.ShowDialogueBoxWithPresetData",
         {},
         [](auto& s, auto&) {
             // No later row hides this box, so it stays on top of the stack to the end. A new row
             // that looks at the pages has to hide it first or go above this one.
             EXPECT_NE(dynamic_cast<DialogueBoxScripts::DialogueBox*>(Top(s)), nullptr);
         }},
        {"Lang", "Dropdown.Select", 2,
         [](auto& s, auto&) {
             // Entry 2 of the dropdown is Indonesian, and the choice has to arrive in the shared
             // language object, not just in the dropdown.
             EXPECT_EQ(Language::NowLanguage::Instance().Language(),
                       Language::LanguageId::Indonesian);
             // Greeting was not called itself: its text follows the change of language. The next
             // row then passes 10 and gets the English item back, although the app's language is
             // still Indonesian.
             EXPECT_EQ(Get<Engine::Text>(s, "Greeting").text, "Hai");
         }},
        {"Greeting", "TextLocalization.SetActualLocalizedText", 10,
         [](auto& s, auto&) { EXPECT_EQ(Get<Engine::Text>(s, "Greeting").text, "Hi"); }},
        {"Mute",
         "Toggle.Click",
         {},
         [](auto&, auto& k) {
             // Mute has to show in two places, in the live state here and in the stored setting
             // below, where 1 stands for muted.
             EXPECT_TRUE(Utils::AudioMuteChanger::Instance().IsMute());
             EXPECT_EQ(k.platform.settings.GetInt("IsMute"), 1);
         }},
        {"Menu",
         "SideAndSlideMenu.Open",
         {},
         [](auto& s, auto&) {
             // Read after the frames have run, when the menu has to have arrived at Open.
             EXPECT_EQ(Get<SideAndSlideMenu::SideAndSlideMenu>(s, "Menu").State(),
                       SideAndSlideMenu::Enums::State::Open);
         }},
        {"Review",
         "InAppReview.RateUs",
         {},
         [](auto&, auto& k) { EXPECT_EQ(k.platform.settings.GetInt("UserRatedUs"), 1); }},
        {"Link", "LinkOpener.OpenLink", std::string("https://example.com/guide"),
         [](auto&, auto& k) {
             EXPECT_EQ(k.platform.browser.Opened().back(), "https://example.com/guide");
         }},
        {"Consent",
         "AdsToggleDefaultState.ApplyToggleStateToAds",
         {},
         [](auto&, auto& k) {
             // The key carries the mediator name "UnityAds" from the scene. No row clicks this
             // toggle, and its off state is stored as the text "false", not as a number.
             EXPECT_EQ(k.platform.settings.GetString("IsUnityAdsConsent"), "false");
         }},
        {"Ads",
         "AdsController.StartLoadingAds",
         {},
         [](auto&, auto& k) { EXPECT_EQ(k.unity.InitializeCalls().size(), 1u); }},
        {"Done", "SetActiveOnAddonLoad.SetActiveIfResultAllow", 0,
         [](auto& s, auto&) { EXPECT_FALSE(s.Find("Done")->ActiveSelf()); }},
        {"Retry", "SetInteractableOnAddonLoad.SetInteractableIfResultAllow", 4,
         [](auto& s, auto&) { EXPECT_FALSE(Get<Engine::Button>(s, "Retry").interactable); }},
        {"Sparkle",
         "ParticleSystem.Play",
         {},
         [](auto& s, auto&) {
             // The system loops in the scene, so it must still be playing after the frames that
             // follow the call.
             EXPECT_TRUE(Get<Engine::ParticleSystem>(s, "Sparkle").IsPlaying());
         }},
    };
    // The order in the loop matters: call, let the scene run, then check.
    for (const Call& call : calls) {
        // Names the row in failures, which would otherwise all point to the same lines of Invoke.
        SCOPED_TRACE(call.object + " " + call.operation);
        Invoke(*scene, call);
        // Gives animations, which last 0.1 in this scene, and work put off to a later frame time
        // to finish, so the checks see the end state and not the first step.
        SceneDriver(*scene).Frames(30);
        call.check(*scene, kit);
    }
}

// Loads one broken component for each case and looks for the exact field path in the error, down
// to list indexes and nested members.
TEST(SceneOperations, LoadErrorsNameTheFieldAndWhatIsWrong) {
    struct Case {
        std::string components;
        std::string message;  // parts the error must hold
    };
    // Two cases differ just in how they refer to the same object: "Other" asks for a fitting
    // component on it and finds none, while "Other:AddonLoader" names a component that exists but
    // has the wrong type. In "allowResults[1]" the index counts from 0, so "Success" passed and
    // "Failed" is the one refused.
    const std::vector<Case> cases = {
        {R"([{"type": "SideAndSlideMenu", "placement": "Middle"}])",
         "field 'SideAndSlideMenu.placement': unknown value \"Middle\""},
        {R"([{"type": "AdsRunner", "adsController": "Other"}])",
         "field 'AdsRunner.adsController': object 'Other' has no AdsController"},
        {R"([{"type": "UIPagesController", "adsController": "Other:AddonLoader"}])",
         "'Other:AddonLoader' is not a AdsController"},
        {R"([{"type": "SetActiveOnAddonLoad", "allowResults": ["Success", "Failed"]}])",
         "field 'SetActiveOnAddonLoad.allowResults[1]': unknown value \"Failed\""},
        {R"([{"type": "AdSettings", "defaultKeys": {"BannerID": "b"}}])",
         "field 'AdSettings.defaultKeys.BannerID': unknown member \"BannerID\"; did you mean "
         "'BannerId'?"},
        {R"([{"type": "OverlayPageAnimator", "animations": {"showAnimationParameters": {"animationStartAlpha": 0}}}])",
         "field 'OverlayPageAnimator.animations.showAnimationParameters': missing member"},
        {R"([{"type": "AddonPageInformation", "rewardAdType": "Banner"}])",
         "field 'AddonPageInformation.rewardAdType': unknown value \"Banner\""},
        {R"([{"type": "SoundPlayerOnTap", "sound": "missing"}])",
         "field 'SoundPlayerOnTap.sound': no sound asset \"missing\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        // A new world for each case, so nothing from a failed load carries over into the next.
        TestWorld kit;
        try {
            // Other exists and holds an AddonLoader, so the reference cases fail on the component
            // and not on a missing object.
            kit.Load(
                R"({"objects": [{"name": "Other", "components": [{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files"}]},
                                     {"name": "Broken", "components": )" +
                c.components + "}]}");
            // Reached when the load did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const SceneFile::SceneLoadError& e) {
            // Searches for a part of the message, so the text around it may change without
            // breaking the test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The error must also name the object that holds the bad field, even where the message
            // speaks of Other, the object referred to.
            EXPECT_NE(std::string(e.what()).find("object 'Broken'"), std::string::npos) << e.what();
        }
    }
}

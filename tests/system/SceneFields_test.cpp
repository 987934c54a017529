// Every registered scene field of the app's types, set to a value other than its default in a
// scene file and read back after loading (no hooks run), area by area.
#include <gtest/gtest.h>

#include <functional>

#include "addon_load/AddonLoader.h"
#include "addon_load/ui_addon_loading/AddonLoaderLoadingBar.h"
#include "addon_load/ui_addon_loading/AddonLoaderLoadingText.h"
#include "addon_load/ui_addon_loading/SetActiveOnAddonLoad.h"
#include "addon_load/ui_addon_loading/SetInteractableOnAddonLoad.h"
#include "addon_page/AddonPageInformationAsset.h"
#include "addon_page/FillerInAddonPage.h"
#include "addon_page/FixedScrollRect.h"
#include "addon_page/ImageController.h"
#include "ads/AdsController.h"
#include "ads/AdsRunner.h"
#include "ads/settings/AdSettings.h"
#include "ads/ui/AdsToggleDefaultState.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "language/ImageLocalization.h"
#include "language/TextAutoSize.h"
#include "language/TextLocalization.h"
#include "support/TestWorld.h"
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
#include "utils/audio/AudioToggleButton.h"
#include "utils/audio/SoundPlayerOnTap.h"
#include "utils/particles/ParticleForPool.h"
#include "utils/particles/ParticlePool.h"
#include "utils/particles/SetParticlesOnTap.h"

using TestSupport::TestWorld;

namespace {

// One object of the scene under test: its components and what must hold of them once loaded.
struct Row {
    // Serves three times: as the object's name in the JSON, as the root path by which Check finds
    // the object again, and as the trace label on failures. It is pasted in without escaping, so
    // it must not contain quotes or slashes, and it must differ from "Ref" and from the other rows
    // of the same call.
    std::string name;
    // Pasted verbatim after the "components" key, so the text must bring its own square brackets.
    // Object references inside it are full paths from a root, such as "Ref/Loader".
    std::string components;  // a JSON list
    // Returns void because the ASSERT macros need a void function. A failed ASSERT leaves just
    // this row's check; the loop in Check then goes on to the next row.
    std::function<void(Engine::GameObject& object, Engine::Scene& scene)> check;
};

// The objects that rows refer to, and a box template.
const char* const kShared = R"(
  {"name": "Ref", "children": [
    {"name": "Image", "components": [{"type": "Image"}]},
    {"name": "Text", "components": [{"type": "Text"}]},
    {"name": "Button", "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Loc", "components": [{"type": "Text"}, {"type": "TextAutoSize"}, {"type": "TextLocalization"}]},
    {"name": "Shot", "components": [{"type": "Image"}, {"type": "ImageController"}]},
    {"name": "Loader", "components": [{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files"}]},
    {"name": "Ads", "components": [{"type": "AdSettings"}, {"type": "AdsController", "adSettings": "Ref/Ads:AdSettings"}]},
    {"name": "Pages", "components": [{"type": "UIPagesController"}]},
    {"name": "Page", "components": [{"type": "CanvasGroup"}, {"type": "UISimplePage"}, {"type": "SimplePageAnimator"}]},
    {"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "Content"},
    {"name": "Particle", "components": [{"type": "ParticleSystem"}, {"type": "ParticleForPool"}]},
    {"name": "MsgPool", "components": [{"type": "MessageBoxPool"}]},
    {"name": "DlgPool", "components": [{"type": "DialogueBoxPool"}]},
    {"name": "ParticlePool", "components": [{"type": "ParticlePool", "particlePrefab": "Ref/Particle:ParticleForPool"}]}
  ]})";

// Two template objects without enclosing brackets, since Check supplies those. Rows refer to them
// with a leading "@", as in "@Box", while the templates themselves point at ordinary scene objects
// under Ref for their buttons.
const char* const kTemplates = R"(
  {"name": "Box", "components": [{"type": "CanvasGroup"}, {"type": "OverlayPageAnimator"},
    {"type": "MessageBox", "okButton": "Ref/Button", "background": "Ref/Button"}]},
  {"name": "Dialogue", "components": [{"type": "CanvasGroup"}, {"type": "OverlayPageAnimator"},
    {"type": "DialogueBox", "yesButton": "Ref/Button", "noButton": "Ref/Button", "background": "Ref/Button"}]})";

// The asset tables, keyed by the names that rows use: a row writes "shot", not "shot.png". The
// checks depend on details here: "hello" has three entries in the order English, Indonesian,
// Portuguese, and "ease" has two keys and ends at time 1. The file names must match those that
// Check writes.
const char* const kAssets = R"({
  "images": {"shot": "shot.png", "on": "on.png", "off": "off.png"},
  "sounds": {"tap": "tap.wav"},
  "curves": {"ease": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
  "localized": {"hello": [{"language": "English", "item": "Hi"}, {"language": "Indonesian", "item": "Hai"},
                         {"language": "Portuguese", "item": "Oi"}]}})";

// Looks a component up by its C++ type and returns a reference to the instance itself, so rows can
// take its address and compare it with a loaded pointer field. T may also be a base class: the
// Stack row asks for UIBasePage on an object that carries a UISimplePage.
template <class T>
T& Get(Engine::GameObject& o) {
    // The typeid name is passed along as a label for the type. Its spelling depends on the
    // compiler, so nothing should compare against it.
    return o.RequireComponent<T>(typeid(T).name());
}
// Turns a missing object into an exception that carries the path, where a null pointer would crash
// the caller. Unlike a failed ASSERT in a row, the exception also leaves Check, so the rows after
// it are not checked.
Engine::GameObject& At(Engine::Scene& s, const std::string& path) {
    Engine::GameObject* o = s.Find(path);
    if (!o) throw std::logic_error("no object " + path);
    return *o;
}

// GoogleTest builds a new fixture for each TEST_F, so each area starts with its own world and its
// own scene. Within one area the rows share a single scene, including the objects under Ref.
class SceneFields : public ::testing::Test {
protected:
    // Writes the asset files, joins the shared objects and the rows into one JSON document, loads
    // it once and then runs the checks in the order of the rows. Since the document is shared, a
    // syntax error in one row spoils the load for all rows of the call, and a check that changes
    // an object under Ref is visible to the checks after it.
    void Check(const std::vector<Row>& rows) {
        // The files named in kAssets are put in place before the load. The size matters for this
        // one: the Info row expects a width of 16, which tells the picture apart from the 4 by 4
        // ones.
        kit.WritePng("shot.png", 16, 9);
        kit.WritePng("on.png", 4, 4);
        kit.WritePng("off.png", 4, 4);
        // Just four bytes, not a playable sound. That is enough here because the Tap row looks at
        // the sound's presence and name and never plays it.
        kit.WriteAsset("tap.wav", "RIFF");
        // Starts with the shared objects, which end without a comma. Each row therefore brings its
        // own leading comma, and the list stays valid JSON even with no rows.
        std::string objects = kShared;
        for (const Row& row : rows) {
            // A row named "Bar" becomes a comma, a line break and {"name": "Bar", "components":
            // [...]}, which makes it a root object beside Ref and not a child of it.
            objects +=
                ",\n{\"name\": \"" + row.name + "\", \"components\": " + row.components + "}";
        }
        // The pieces differ in what they bring along: kAssets has its own braces, whereas the
        // templates and the objects are bare sequences that get their square brackets here.
        auto scene = kit.Load(std::string(R"({"assets": )") + kAssets + R"(, "templates": [)" +
                              kTemplates + R"(], "objects": [)" + objects + "]}");
        // Makes sure that the values read below come from the scene file and not from start-up
        // code that could have changed them. On failure the ASSERT returns from Check, so no row
        // is run against such a scene.
        ASSERT_FALSE(scene->IsCreated());
        for (const Row& row : rows) {
            // Adds the row's name to the failures reported in this pass of the loop. Without it, a
            // failure inside a lambda would not say which object it belongs to when several rows
            // use the same type.
            SCOPED_TRACE(row.name);
            // The scene goes along with the object so that a check can look up the objects under
            // Ref and compare addresses with them.
            row.check(At(*scene, row.name), *scene);
        }
    }
    // Outlives the scene: the scene is a local of Check and is destroyed when Check returns, while
    // the world stays until the fixture goes.
    TestWorld kit;
};

}  // namespace

// Covers the components that react to the state of an add-on load. References name just the
// object, "Ref/Loader", and the type of the field decides which component of that object is taken.
TEST_F(SceneFields, LoadingFeedback) {
    using namespace UI::AddonLoading;
    using AddonLoad::AddonLoadResult;
    Check({
        {"Bar",
         R"([{"type": "Image"}, {"type": "AddonLoaderLoadingBar", "addonLoader": "Ref/Loader"}])",
         [](auto& o, auto& s) {
             // Compares addresses, so the field must point at the very loader in the scene;
             // another loader with equal settings would not pass.
             EXPECT_EQ(Get<AddonLoaderLoadingBar>(o).addonLoader,
                       &Get<AddonLoad::AddonLoader>(At(s, "Ref/Loader")));
         }},
        {"Percent",
         R"([{"type": "Text"}, {"type": "AddonLoaderLoadingText", "addonLoader": "Ref/Loader"}])",
         [](auto& o, auto& s) {
             EXPECT_EQ(Get<AddonLoaderLoadingText>(o).addonLoader,
                       &Get<AddonLoad::AddonLoader>(At(s, "Ref/Loader")));
         }},
        {"Shown",
         R"([{"type": "SetActiveOnAddonLoad", "allowResults": ["Success", 5], "isActive": false}])",
         [](auto& o, auto&) {
             auto& c = Get<SetActiveOnAddonLoad>(o);
             // The list mixes both accepted spellings of an enum value: "Success" by name and 5 by
             // number, which must load as Abort. The extra parentheses keep the comma between the
             // braces from splitting the macro's arguments; the single-element list of the next
             // row does not need them.
             EXPECT_EQ(c.allowResults,
                       (std::vector{AddonLoadResult::Success, AddonLoadResult::Abort}));
             EXPECT_FALSE(c.isActive);
         }},
        {"Enabled",
         R"([{"type": "Button"}, {"type": "SetInteractableOnAddonLoad", "allowResults": ["ConnectionError"], "interactable": false}])",
         [](auto& o, auto&) {
             auto& c = Get<SetInteractableOnAddonLoad>(o);
             EXPECT_EQ(c.allowResults, std::vector{AddonLoadResult::ConnectionError});
             EXPECT_FALSE(c.interactable);
         }},
    });
}

// Covers the description record of an add-on, the component that fills the page from it, and the
// two picture components. The record appears twice, once filled and once nearly empty, to pin down
// how unset lists are reported.
TEST_F(SceneFields, AddonPage) {
    using namespace AddonPageFillIn;
    Check({
        {"Info", R"([{"type": "AddonPageInformation", "modName": "pack.mcaddon",
                      "description": ["hello", [{"language": "Portuguese", "item": "Oi"}, {"language": "English", "item": "Hi"},
                                               {"language": "Indonesian", "item": "Hai"}]],
                      "supportedVersions": "hello", "images": ["shot", "shot"], "rewardAdType": "Video"}])",
         [](auto& o, auto&) {
             auto& info = Get<SceneFile::AddonPageInformationAsset>(o);
             EXPECT_EQ(info.ModName(), "pack.mcaddon");
             // The lists of the record can be absent, so presence is asserted before the
             // dereference, and the size before the indexing that follows.
             ASSERT_TRUE(info.Description());
             ASSERT_EQ(info.Description()->size(), 2u);
             // The first paragraph refers to the asset "hello" by name. Its entry at index 1 is
             // the Indonesian one, "Hai".
             EXPECT_EQ((*info.Description())[0][1].Item, "Hai");
             // The second paragraph is written out in place with Portuguese first. Finding
             // Portuguese at index 0 shows that the order of the file is kept and not sorted by
             // language.
             EXPECT_EQ((*info.Description())[1][0].Language, Language::LanguageId::Portuguese);
             ASSERT_TRUE(info.SupportedVersions());
             EXPECT_EQ(info.SupportedVersions()->size(), 3u);
             ASSERT_TRUE(info.Images());
             ASSERT_EQ(info.Images()->size(), 2u);
             // The same picture is listed twice and must give two entries. The width of 16 comes
             // from the PNG that Check wrote, so the second entry leads to a loaded picture and
             // not just to a name.
             EXPECT_EQ((*info.Images())[1]->width, 16);
             EXPECT_EQ(info.RewardAdType(), RewardAdType::Video);
         }},
        {"Unset", R"([{"type": "AddonPageInformation", "images": null}])",
         [](auto& o, auto&) {
             auto& info = Get<SceneFile::AddonPageInformationAsset>(o);
             // Two ways of having no list: "description" is left out altogether, and "images" is
             // an explicit null. Both must read as absent, which is different from an empty list.
             EXPECT_FALSE(info.Description());
             EXPECT_FALSE(info.Images());
         }},
        {"Filler", R"([{"type": "FillerInAddonPage", "descriptionTextPrefab": "Ref/Loc",
                        "descriptionTextContainer": "Ref/Content", "supportedVersionsTextPrefab": "Ref/Loc:TextLocalization",
                        "supportedVersionsTextContainer": "Ref", "imagePrefab": "Ref/Shot", "imageContainer": "Ref/Content",
                        "AddonLoader": "Ref/Loader"}])",
         [](auto& o, auto& s) {
             auto& f = Get<FillerInAddonPage>(o);
             // One expected pointer for two spellings: "Ref/Loc" leaves the choice of component to
             // the field's type, while "Ref/Loc:TextLocalization" names it. The object also
             // carries Text and TextAutoSize, so the choice is a real one.
             auto* text = &Get<Language::TextLocalization>(At(s, "Ref/Loc"));
             EXPECT_EQ(f.descriptionTextPrefab, text);
             EXPECT_EQ(f.supportedVersionsTextPrefab, text);
             // Container fields hold a transform, though the file names only the object.
             // Ref/Content has no components listed at all and still works as a target, because
             // the transform belongs to the object itself.
             EXPECT_EQ(f.descriptionTextContainer, &At(s, "Ref/Content").Transform());
             EXPECT_EQ(f.supportedVersionsTextContainer, &At(s, "Ref").Transform());
             EXPECT_EQ(f.imagePrefab, &Get<ImageController>(At(s, "Ref/Shot")));
             EXPECT_EQ(f.imageContainer, &At(s, "Ref/Content").Transform());
             EXPECT_EQ(f.AddonLoader, &Get<AddonLoad::AddonLoader>(At(s, "Ref/Loader")));
         }},
        {"Fit",
         R"([{"type": "Image"}, {"type": "ImageController", "neededWidth": 100, "neededHeight": 50}])",
         [](auto& o, auto&) {
             // Width and height get different values, 100 and 50, so that a mix-up of the two
             // would show.
             EXPECT_FLOAT_EQ(Get<ImageController>(o).neededWidth, 100);
             EXPECT_FLOAT_EQ(Get<ImageController>(o).neededHeight, 50);
         }},
        {"Carousel",
         R"([{"type": "ScrollRect", "content": "Ref/Content"}, {"type": "FixedScrollRect", "decelerationRate": 3, "minLerpedMagnitude": 0.5}])",
         [](auto& o, auto&) {
             EXPECT_FLOAT_EQ(Get<UI::FixedScrollRect>(o).decelerationRate, 3);
             EXPECT_FLOAT_EQ(Get<UI::FixedScrollRect>(o).minLerpedMagnitude, 0.5f);
         }},
    });
}

// Covers localized texts, given through a named asset, and localized images, given as a list in
// the component itself.
TEST_F(SceneFields, Language) {
    using namespace Language;
    Check({
        {"Text", R"([{"type": "Text"}, {"type": "TextAutoSize", "isReboundText": true},
                     {"type": "TextLocalization", "OnAwakeLocalizedTexts": "hello"}])",
         [](auto& o, auto&) {
             EXPECT_TRUE(Get<TextAutoSize>(o).isReboundText);
             // The name "hello" must be replaced by the three entries of the asset. The size is
             // asserted first because the next line indexes the list.
             ASSERT_EQ(Get<TextLocalization>(o).OnAwakeLocalizedTexts.size(), 3u);
             EXPECT_EQ(Get<TextLocalization>(o).OnAwakeLocalizedTexts[0].Item, "Hi");
         }},
        {"Flag", R"([{"type": "Image"}, {"type": "ImageLocalization",
                     "localizedImages": [{"language": "English", "item": "on"}, {"language": 28, "item": "off"},
                                         {"language": "Indonesian", "item": "on"}]}])",
         [](auto& o, auto&) {
             auto& images = Get<ImageLocalization>(o).localizedImages;
             ASSERT_EQ(images.size(), 3u);
             // This entry gives its language as the number 28 between two that use names, and it
             // must load as Portuguese.
             EXPECT_EQ(images[1].Language, LanguageId::Portuguese);
             // The name of a loaded image is its key in the asset table, "off", and not the file
             // name "off.png".
             EXPECT_EQ(images[1].Item->name, "off");
         }},
    });
}

// Covers pages, their animators, the message and dialogue boxes with their pools, and the side
// menu. The Presets row runs its click handlers and thereby changes Ref/Button and Ref/Image; the
// Menu row after it compares only pointers to them, so it is not affected.
TEST_F(SceneFields, Pages) {
    using namespace UI::UIStates;
    using namespace UI::Animations;
    namespace Menu = UI::UIStates::SideAndSlideMenu;
    // Used for both the show and the hide block of the Simple row. It gives one curve by asset
    // name and the other as keys written in place, and the in-place curve ends at time 2 where
    // "ease" ends at 1, so the two can be told apart.
    const std::string slide =
        R"({"animationStartPosition": [0, -100], "duration": 0.5, "animationXPositionCurve": "ease",
                                  "animationYPositionCurve": [{"time": 0, "value": 0}, {"time": 2, "value": 1}],
                                  "animationEndPosition": [0, 0]})";
    // The overlay counterpart, which animates alpha instead of position. Start and end are 0.2 and
    // 0.9, so neither end can be mistaken for the other or for a plain 0 or 1.
    const std::string fade =
        R"({"animationStartAlpha": 0.2, "duration": 0.25, "animationAlphaCurve": "ease",
                                 "animationEndAlpha": 0.9})";
    Check({
        {"Stack",
         R"([{"type": "UIPagesController", "adsController": "Ref/Ads", "pageStack": ["Ref/Page", "Ref/Page"]}])",
         [](auto& o, auto& s) {
             auto& p = Get<UIPagesController>(o);
             EXPECT_EQ(p.adsController, &Get<AD::AdsController>(At(s, "Ref/Ads")));
             // The same page is listed twice and must stay twice, so the stack is not reduced to
             // distinct pages. The vector is built with parentheses to get two copies of the
             // pointer, and the outer pair protects the commas from the macro.
             EXPECT_EQ(p.pageStack,
                       (std::vector<UIBasePage*>(2, &Get<UIBasePage>(At(s, "Ref/Page")))));
         }},
        {"Simple",
         R"([{"type": "CanvasGroup"}, {"type": "SimplePageAnimator", "SetActiveOnInitialize": false,
                        "animations": {"showAnimationParameters": )" +
             slide + R"(, "hideAnimationParameters": )" + slide + R"(}},
                       {"type": "UISimplePage", "hideByEscape": false, "showInterAdOnHide": false, "UIPagesController": "Ref/Pages"}])",
         [](auto& o, auto& s) {
             auto& a = Get<SimplePageAnimator>(o);
             EXPECT_FALSE(a.SetActiveOnInitialize);
             // The animation block is held through something that can be empty, so its presence is
             // asserted before the checks that reach into it.
             ASSERT_TRUE(a.animations);
             const auto& show = a.animations->ShowAnimationParameters();
             EXPECT_EQ(show.AnimationStartPosition(), Engine::Vector2(0, -100));
             EXPECT_FLOAT_EQ(show.Duration(), 0.5f);
             // The last key at time 2 proves that the Y curve came from the keys written in place;
             // with "ease" it would be 1.
             EXPECT_FLOAT_EQ(show.AnimationYPositionCurve().Keys().back().time, 2);
             // Looks at the hide block and the X curve, the combination not touched above. The two
             // keys are those of "ease".
             EXPECT_EQ(
                 a.animations->HideAnimationParameters().AnimationXPositionCurve().Keys().size(),
                 2u);
             auto& page = Get<UISimplePage>(o);
             EXPECT_FALSE(page.hideByEscape);
             EXPECT_FALSE(page.showInterAdOnHide);
             EXPECT_EQ(page.UIPagesController, &Get<UIPagesController>(At(s, "Ref/Pages")));
         }},
        {"Overlay",
         R"([{"type": "CanvasGroup"}, {"type": "OverlayPageAnimator",
                         "animations": {"showAnimationParameters": )" +
             fade + R"(, "hideAnimationParameters": )" + fade + R"(}},
                        {"type": "UIOverlayPage", "hideByEscape": false}])",
         [](auto& o, auto&) {
             auto& a = Get<OverlayPageAnimator>(o);
             ASSERT_TRUE(a.animations);
             // 0.2 has no exact binary form, so the comparison allows the small rounding
             // difference that reading a decimal from the file may leave.
             EXPECT_FLOAT_EQ(a.animations->ShowAnimationParameters().AnimationStartAlpha(), 0.2f);
             EXPECT_FLOAT_EQ(a.animations->HideAnimationParameters().AnimationEndAlpha(), 0.9f);
             EXPECT_FLOAT_EQ(a.animations->HideAnimationParameters().Duration(), 0.25f);
             EXPECT_FALSE(Get<UIOverlayPage>(o).hideByEscape);
         }},
        {"Loading",
         R"([{"type": "CanvasGroup"}, {"type": "FakeLoadingScreen", "waitingTimeout": 3, "cyclesDelay": 0.5,
                         "animationChangeCurve": "ease", "adsController": "Ref/Ads", "loadingBar": "Ref/Image",
                         "percentText": "Ref/Text", "showInterAdOnHide": false}, {"type": "SimplePageAnimator"}])",
         [](auto& o, auto& s) {
             // Here the page component stands before its animator in the list, while the Simple
             // row has the animator first. Both orders must load.
             auto& l = Get<FakeLoadingScripts::FakeLoadingScreen>(o);
             EXPECT_FLOAT_EQ(l.waitingTimeout, 3);
             EXPECT_FLOAT_EQ(l.cyclesDelay, 0.5f);
             EXPECT_EQ(l.animationChangeCurve.Keys().size(), 2u);
             EXPECT_EQ(l.adsController, &Get<AD::AdsController>(At(s, "Ref/Ads")));
             // The bar and the percent text refer to different objects, each with a single listed
             // component of the type that its field needs.
             EXPECT_EQ(l.loadingBar, &Get<Engine::Image>(At(s, "Ref/Image")));
             EXPECT_EQ(l.percentText, &Get<Engine::Text>(At(s, "Ref/Text")));
             EXPECT_FALSE(l.showInterAdOnHide);
         }},
        {"Message",
         R"([{"type": "CanvasGroup"}, {"type": "MessageBox", "text": "Ref/Loc", "okButton": "Ref/Button",
                         "background": "Ref/Button"}, {"type": "OverlayPageAnimator"}])",
         [](auto& o, auto& s) {
             auto& m = Get<MessageBoxScripts::MessageBox>(o);
             EXPECT_EQ(m.text, &Get<Language::TextLocalization>(At(s, "Ref/Loc")));
             EXPECT_EQ(m.okButton, &Get<Engine::Button>(At(s, "Ref/Button")));
             // Both keys name Ref/Button, so comparing the two fields is enough once okButton has
             // been checked against the scene on the line before.
             EXPECT_EQ(m.background, m.okButton);
         }},
        {"Question",
         R"([{"type": "CanvasGroup"}, {"type": "DialogueBox", "text": "Ref/Loc", "yesButton": "Ref/Button",
                          "noButton": "Ref/Button", "background": "Ref/Button"}, {"type": "OverlayPageAnimator"}])",
         [](auto& o, auto& s) {
             auto& d = Get<DialogueBoxScripts::DialogueBox>(o);
             // Yes, no and background all refer to this one button, so a key that was not read
             // would show up as a pointer that differs from it.
             auto* button = &Get<Engine::Button>(At(s, "Ref/Button"));
             EXPECT_EQ(d.text, &Get<Language::TextLocalization>(At(s, "Ref/Loc")));
             EXPECT_EQ(d.yesButton, button);
             EXPECT_EQ(d.noButton, button);
             EXPECT_EQ(d.background, button);
         }},
        {"Pools",
         R"([{"type": "MessageBoxPool", "uiPagesController": "Ref/Pages", "messageBoxPrefab": "@Box"},
                      {"type": "DialogueBoxPool", "uiPagesController": "Ref/Pages", "dialogueBoxPrefab": "@Dialogue"}])",
         [](auto& o, auto& s) {
             auto* pages = &Get<UIPagesController>(At(s, "Ref/Pages"));
             EXPECT_EQ(Get<MessageBoxScripts::MessageBoxPool>(o).uiPagesController, pages);
             // A prefab field written as "@Box" must point into the template itself, not at a copy
             // placed in the scene. The word "template" after the arrow is required because the
             // scene's type is a deduced parameter of the lambda.
             EXPECT_EQ(
                 Get<MessageBoxScripts::MessageBoxPool>(o).messageBoxPrefab,
                 s.FindTemplate("Box")->template GetComponent<MessageBoxScripts::MessageBox>());
             EXPECT_EQ(Get<DialogueBoxScripts::DialogueBoxPool>(o).dialogueBoxPrefab,
                       s.FindTemplate("Dialogue")
                           ->template GetComponent<DialogueBoxScripts::DialogueBox>());
         }},
        {"Presets",
         R"([{"type": "OnMessageBoxPresetDataSetter", "messageBoxPool": "Ref/MsgPool", "localizedTexts": "hello"},
                        {"type": "OnDialogueBoxPresetDataSetter", "dialogueBoxPool": "Ref/DlgPool", "localizedTexts": "hello",
                         "onYesButtonClick": [{"object": "Ref/Button", "call": "Button.SetInteractable", "argument": false}],
                         "onNoButtonClick": [{"object": "Ref/Image", "call": "SetActive", "argument": false}]}])",
         [](auto& o, auto& s) {
             auto& m = Get<MessageBoxScripts::OnMessageBoxPresetDataSetter>(o);
             EXPECT_EQ(m.messageBoxPool,
                       &Get<MessageBoxScripts::MessageBoxPool>(At(s, "Ref/MsgPool")));
             EXPECT_EQ(m.localizedTexts.size(), 3u);
             auto& d = Get<DialogueBoxScripts::OnDialogueBoxPresetDataSetter>(o);
             EXPECT_EQ(d.dialogueBoxPool,
                       &Get<DialogueBoxScripts::DialogueBoxPool>(At(s, "Ref/DlgPool")));
             EXPECT_EQ(d.localizedTexts.size(), 3u);
             // A stored handler cannot be compared directly, so it is raised and its effect
             // observed. "Button.SetInteractable" names a component and a method, and the argument
             // false from the file must reach the button.
             d.onYesButtonClick.Raise();
             EXPECT_FALSE(Get<Engine::Button>(At(s, "Ref/Button")).interactable);
             // The other form of a call: "SetActive" without a component name acts on the object
             // itself. It aims at Ref/Image and not at the button, so the yes and no handlers
             // cannot be confused.
             d.onNoButtonClick.Raise();
             EXPECT_FALSE(At(s, "Ref/Image").ActiveSelf());
         }},
        {"Menu",
         R"([{"type": "SideAndSlideMenu", "placement": "Bottom", "startState": "Open", "decelerationRate": 4,
                      "minLerpedMagnitude": 1, "overlayCloseButton": "Ref/Image", "overlayImage": "Ref/Button",
                      "blurImage": "Ref/Shot", "maxBlur": 6}])",
         [](auto& o, auto& s) {
             auto& m = Get<Menu::SideAndSlideMenu>(o);
             EXPECT_EQ(m.placement, Menu::Enums::Placement::Bottom);
             EXPECT_EQ(m.startState, Menu::Enums::State::Open);
             EXPECT_FLOAT_EQ(m.decelerationRate, 4);
             EXPECT_FLOAT_EQ(m.minLerpedMagnitude, 1);
             // All three fields want an Image, and each names a different object. Ref/Button and
             // Ref/Shot carry another component beside their Image, so this also checks that the
             // type of the field picks the right one.
             EXPECT_EQ(m.overlayCloseButton, &Get<Engine::Image>(At(s, "Ref/Image")));
             EXPECT_EQ(m.overlayImage, &Get<Engine::Image>(At(s, "Ref/Button")));
             EXPECT_EQ(m.blurImage, &Get<Engine::Image>(At(s, "Ref/Shot")));
             EXPECT_FLOAT_EQ(m.maxBlur, 6);
         }},
    });
}

// Covers the ad settings and the components that refer to them. The addresses and keys are made up
// and are merely read back as text.
TEST_F(SceneFields, Ads) {
    using namespace AD;
    Check({
        {"Settings",
         R"([{"type": "AdSettings", "AdmobTestConfigBase": "https://keys.test/", "isTestAds": true,
                          "interAdCoolDown": 2, "videoAdCoolDown": 3, "isAdmobEnabled": false, "configUrl": "https://keys.test/k.json",
                          "defaultKeys": {"Version": "1", "AppId": "app", "BannerId": "b", "InterstitialAdId": "i",
                                          "RewardedAdId": "r", "NativeAdId": "n"},
                          "isUnityAdsEnabled": false, "gameId": "42"}])",
         [](auto& o, auto&) {
             auto& a = Get<Settings::AdSettings>(o);
             EXPECT_EQ(a.AdmobTestConfigBase, "https://keys.test/");
             EXPECT_TRUE(a.isTestAds);
             EXPECT_FLOAT_EQ(a.interAdCoolDown, 2);
             EXPECT_FLOAT_EQ(a.videoAdCoolDown, 3);
             EXPECT_FALSE(a.isAdmobEnabled);
             EXPECT_EQ(a.configUrl, "https://keys.test/k.json");
             // The file gives the keys by name, the expected value gives them by position. Each of
             // the six strings is different, so two keys that swapped places would fail the
             // comparison.
             EXPECT_EQ(a.defaultKeys, (Settings::AdmobKeys{"1", "app", "b", "i", "r", "n"}));
             EXPECT_FALSE(a.isUnityAdsEnabled);
             EXPECT_EQ(a.gameId, "42");
         }},
        {"Controller", R"([{"type": "AdsController", "adSettings": "Ref/Ads",
                            "nativeGameObjects": [{"NativeAd": "Ref/Content", "AdvertiserText": "Ref/Text", "BodyText": "Ref/Text",
                                                   "HeadlineText": "Ref/Text", "ButtonText": "Ref/Text", "IconTexture": "Ref/Shot",
                                                   "ImageTexture": "Ref/Shot", "AdChoicesLogoTexture": "Ref/Shot"},
                                                  {"NativeAd": "Ref"}]}])",
         [](auto& o, auto& s) {
             auto& c = Get<AdsController>(o);
             EXPECT_EQ(c.adSettings, &Get<Settings::AdSettings>(At(s, "Ref/Ads")));
             // Guards the indexing of both slots below, the fully filled one and the one that
             // names just its object.
             ASSERT_EQ(c.nativeGameObjects.size(), 2u);
             const auto& slot = c.nativeGameObjects[0];
             auto* text = &Get<Engine::Text>(At(s, "Ref/Text"));
             // The picture fields of a slot hold an ImageController, whereas the side menu's
             // blurImage takes the plain Image from the same Ref/Shot. The path is the same and
             // the field's type makes the difference.
             auto* image = &Get<AddonPageFillIn::ImageController>(At(s, "Ref/Shot"));
             EXPECT_EQ(slot.NativeAd, &At(s, "Ref/Content"));
             EXPECT_EQ(slot.AdvertiserText, text);
             EXPECT_EQ(slot.BodyText, text);
             EXPECT_EQ(slot.HeadlineText, text);
             EXPECT_EQ(slot.ButtonText, text);
             EXPECT_EQ(slot.IconTexture, image);
             EXPECT_EQ(slot.ImageTexture, image);
             EXPECT_EQ(slot.AdChoicesLogoTexture, image);
             // The second slot gives only NativeAd. A reference left out of the file must stay
             // null, so code that uses a slot has to expect missing texts.
             EXPECT_EQ(c.nativeGameObjects[1].BodyText, nullptr);
         }},
        {"Runner",
         R"([{"type": "AdsRunner", "adsController": "Ref/Ads", "addonLoader": "Ref/Loader"}])",
         [](auto& o, auto& s) {
             EXPECT_EQ(Get<AdsRunner>(o).adsController, &Get<AdsController>(At(s, "Ref/Ads")));
             EXPECT_EQ(Get<AdsRunner>(o).addonLoader,
                       &Get<AddonLoad::AddonLoader>(At(s, "Ref/Loader")));
         }},
        {"Consent",
         R"([{"type": "Toggle"}, {"type": "AdsToggleDefaultState", "mediator": "UnityAds", "adSettings": "Ref/Ads"}])",
         [](auto& o, auto& s) {
             // Written as AD::UI because UI alone would be ambiguous here: the using directive
             // brings in AD::UI beside the global UI namespace.
             EXPECT_EQ(Get<AD::UI::AdsToggleDefaultState>(o).mediator, AdsMediator::UnityAds);
             EXPECT_EQ(Get<AD::UI::AdsToggleDefaultState>(o).adSettings,
                       &Get<Settings::AdSettings>(At(s, "Ref/Ads")));
         }},
    });
}

// Covers the sound and particle helpers. Their prefabs and pools are ordinary scene objects under
// Ref, which a prefab field accepts as well as a template.
TEST_F(SceneFields, Utils) {
    using namespace Utils;
    Check({
        {"Mute",
         R"([{"type": "Toggle"}, {"type": "AudioToggleButton", "buttonImage": "Ref/Image", "volumeOn": "on", "volumeOff": "off"}])",
         [](auto& o, auto& s) {
             auto& b = Get<AudioToggleButton>(o);
             EXPECT_EQ(b.buttonImage, &Get<Engine::Image>(At(s, "Ref/Image")));
             // The two pictures have the same size, so their asset names are what tells them apart
             // and would reveal swapped fields.
             EXPECT_EQ(b.volumeOn->name, "on");
             EXPECT_EQ(b.volumeOff->name, "off");
         }},
        {"Tap", R"([{"type": "AudioSource"}, {"type": "SoundPlayerOnTap", "sound": "tap"}])",
         [](auto& o, auto&) {
             ASSERT_TRUE(Get<SoundPlayerOnTap>(o).sound);
             EXPECT_EQ(Get<SoundPlayerOnTap>(o).sound->Name(), "tap");
         }},
        {"Pool",
         R"([{"type": "ParticlePool", "particlePrefab": "Ref/Particle", "startPoolSize": 2}])",
         [](auto& o, auto& s) {
             // The row writes the plain path "Ref/Particle", while the pool in the shared objects
             // adds ":ParticleForPool". The object also has a ParticleSystem, so here the field's
             // type has to choose.
             EXPECT_EQ(Get<ParticlePool>(o).particlePrefab,
                       &Get<ParticleForPool>(At(s, "Ref/Particle")));
             EXPECT_EQ(Get<ParticlePool>(o).startPoolSize, 2);
         }},
        {"Sparks",
         R"([{"type": "SetParticlesOnTap", "camera": "Ref/Camera", "particlePool": "Ref/ParticlePool"}])",
         [](auto& o, auto& s) {
             EXPECT_EQ(Get<SetParticlesOnTap>(o).camera, &Get<Engine::Camera>(At(s, "Ref/Camera")));
             EXPECT_EQ(Get<SetParticlesOnTap>(o).particlePool,
                       &Get<ParticlePool>(At(s, "Ref/ParticlePool")));
         }},
    });
}

// Covers fields of the engine's own widgets. Several rows leave some fields out on purpose, to
// check that setting one value does not disturb its neighbours.
TEST_F(SceneFields, MoreEngineWidgets) {
    using namespace Engine;
    Check({
        {"Toggle", R"([{"type": "Toggle", "interactable": false, "isOn": true}])",
         [](auto& o, auto&) {
             EXPECT_FALSE(Get<Toggle>(o).interactable);
             EXPECT_TRUE(Get<Toggle>(o).IsOn());
         }},
        {"Dropdown",
         R"([{"type": "Dropdown", "options": ["A", {"text": "B", "image": "shot"}], "value": 1, "interactable": false}])",
         [](auto& o, auto&) {
             auto& d = Get<Dropdown>(o);
             // An option may be a bare string or an object with text and image; "A" and "B" show
             // one of each. Two options also make the selected value 1 a valid index, that of "B".
             ASSERT_EQ(d.options.size(), 2u);
             EXPECT_EQ(d.options[0].text, "A");
             EXPECT_EQ(d.options[1].image->name, "shot");
             EXPECT_EQ(d.Value(), 1);
             EXPECT_FALSE(d.interactable);
         }},
        {"Scroll", R"([{"type": "ScrollRect", "content": "Ref/Content", "horizontal": false}])",
         [](auto& o, auto& s) {
             EXPECT_EQ(Get<ScrollRect>(o).content, &At(s, "Ref/Content").Transform());
             EXPECT_FALSE(Get<ScrollRect>(o).horizontal);
             // The file sets only "horizontal". That "vertical" still reads true shows that the
             // two directions are separate settings and that an omitted one keeps its default.
             EXPECT_TRUE(Get<ScrollRect>(o).vertical);
         }},
        {"Column",
         R"([{"type": "LayoutGroup", "direction": "Vertical", "spacing": 4, "padding": {"left": 1, "top": 2},
                        "fitContentSize": false}])",
         [](auto& o, auto&) {
             auto& g = Get<LayoutGroup>(o);
             EXPECT_EQ(g.direction, LayoutGroup::Direction::Vertical);
             EXPECT_FLOAT_EQ(g.spacing, 4);
             EXPECT_FLOAT_EQ(g.padding.left, 1);
             EXPECT_FLOAT_EQ(g.padding.top, 2);
             // The padding object gives just left and top, so an omitted side must stay 0 and not
             // take a value from the others.
             EXPECT_FLOAT_EQ(g.padding.bottom, 0);
             EXPECT_FALSE(g.fitContentSize);
         }},
        {"Camera",
         R"([{"type": "Camera", "position": [1, 2, -5], "orthographicSize": 8, "nearClipPlane": 0.5}])",
         [](auto& o, auto&) {
             auto& c = Get<Camera>(o);
             EXPECT_FLOAT_EQ(c.position.y, 2);
             // A negative coordinate, which also shows that the third number of the list ends up
             // in z.
             EXPECT_FLOAT_EQ(c.position.z, -5);
             EXPECT_FLOAT_EQ(c.orthographicSize, 8);
             EXPECT_FLOAT_EQ(c.nearClipPlane, 0.5f);
         }},
        {"Sparkle",
         R"([{"type": "ParticleSystem", "duration": 2, "loop": true, "position": [1, 2, 3]}])",
         [](auto& o, auto&) {
             EXPECT_FLOAT_EQ(Get<ParticleSystem>(o).duration, 2);
             EXPECT_TRUE(Get<ParticleSystem>(o).loop);
             // The components of the position are 1, 2 and 3, so reading 3 here proves that z was
             // not filled from x or y.
             EXPECT_FLOAT_EQ(Get<ParticleSystem>(o).position.z, 3);
         }},
        {"Speaker", R"([{"type": "AudioSource", "volume": 0.5}])",
         [](auto& o, auto&) { EXPECT_FLOAT_EQ(Get<AudioSource>(o).volume, 0.5f); }},
    });
}

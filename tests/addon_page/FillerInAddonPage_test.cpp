#include "addon_page/FillerInAddonPage.h"

#include <gtest/gtest.h>

#include "addon_load/AddonLoader.h"
#include "addon_page/ImageController.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "language/NowLanguage.h"
#include "language/TextAutoSize.h"
#include "language/TextLocalization.h"
#include "support/FailureRecorder.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"

using namespace AddonPageFillIn;
using Language::LanguageId;
using Language::LocalizedString;
using Paragraph = AddonPageInformation::Paragraph;

namespace {

Paragraph Para(const std::string& en, const std::string& pt) {
    return {{LanguageId::English, en}, {LanguageId::Portuguese, pt}};
}

Engine::SpritePtr Shot(const std::string& name, int w, int h) {
    return TestSupport::MakeSprite(name, w, h);
}

class FillerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& templates = scene.CreateTemplate("templates");
        auto& textTemplate = scene.CreateObject("paragraph", &templates);
        textTemplate.Transform().sizeDelta = {500, 10};
        textTemplate.AddComponent<Engine::Text>().fontSize = 20;
        textTemplate.AddComponent<Language::TextAutoSize>().isReboundText = true;
        auto& textPrefab = textTemplate.AddComponent<Language::TextLocalization>();
        // A copy keeps this text when its own list can't be used, which the test with the
        // paragraph lacking English looks for.
        textPrefab.OnAwakeLocalizedTexts = {{LanguageId::English, "template text"}};
        auto& imageTemplate = scene.CreateObject("screenshot", &templates);
        imageTemplate.AddComponent<Engine::Image>();
        auto& imagePrefab = imageTemplate.AddComponent<ImageController>();

        auto& page = scene.CreateObject("page");
        loader = &scene.CreateObject("loader").AddComponent<AddonLoad::AddonLoader>();
        filler = &page.AddComponent<FillerInAddonPage>();
        filler->descriptionTextPrefab = &textPrefab;
        filler->descriptionTextContainer = &paragraphs.Transform();
        filler->supportedVersionsTextPrefab = &textPrefab;
        filler->supportedVersionsTextContainer = &versions.Transform();
        filler->imagePrefab = &imagePrefab;
        filler->imageContainer = &shots.Transform();
        filler->AddonLoader = loader;
        scene.Frame(0);
    }
    // Reads the text on display and not the localized list behind it, so a check also covers the
    // choice of language. The object must have a Text component.
    static const std::string& Shown(const Engine::GameObject& o) {
        return o.GetComponent<Engine::Text>()->text;
    }
    std::vector<std::string> ParagraphTexts() const {
        std::vector<std::string> out;
        for (const auto& child : paragraphs.Children()) out.push_back(Shown(*child));
        return out;
    }
    // All three lists are present in the result, even when empty. An absent list is a different
    // case, so a test that wants one calls reset() on the field afterwards.
    AddonPageInformation Record(std::string name, std::vector<Paragraph> description,
                                std::vector<Engine::SpritePtr> images) {
        AddonPageInformation info;
        info.modName = std::move(name);
        info.description = std::move(description);
        info.supportedVersions = std::vector<LocalizedString>{
            {LanguageId::English, "1.20 and later"}, {LanguageId::Portuguese, "1.20 ou mais"}};
        info.images = std::move(images);
        return info;
    }

    TestSupport::TestWorld world;
    TestSupport::TestPlatform& platform = world.platform;
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene();
    Engine::Scene& scene = *ownScene;
    Engine::GameObject& paragraphs = scene.CreateObject("paragraphs");
    Engine::GameObject& versions = scene.CreateObject("versions");
    Engine::GameObject& shots = scene.CreateObject("shots");
    AddonLoad::AddonLoader* loader = nullptr;
    FillerInAddonPage* filler = nullptr;
};

}  // namespace

TEST_F(FillerTest, FirstFillCreatesOneComponentPerParagraphAndScreenshotInOrder) {
    filler->SetInformationToAddonPage(
        Record("castle.mcaddon", {Para("one", "um"), Para("two", "dois"), Para("three", "três")},
               {Shot("a", 1920, 1080), Shot("b", 2000, 500), Shot("c", 1000, 2000),
                Shot("d", 1080, 1920), Shot("e", 640, 360)}));
    EXPECT_EQ(loader->ModName(), "castle.mcaddon");
    EXPECT_EQ(ParagraphTexts(), (std::vector<std::string>{"one", "two", "three"}));
    ASSERT_EQ(versions.ChildCount(), 1u);
    EXPECT_EQ(Shown(versions.Child(0)), "1.20 and later");
    ASSERT_EQ(shots.ChildCount(), 5u);
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(shots.Child(i).GetComponent<Engine::Image>()->sprite->name, names[i]);
        EXPECT_EQ(filler->ImagesOnScene()[i], shots.Child(i).GetComponent<ImageController>());
    }
    // 2000 x 500 is wider in shape than the 640 x 360 box, so the width is set to 640 and the
    // height becomes 640 * 500 / 2000 = 160.
    EXPECT_FLOAT_EQ(shots.Child(1).Transform().Size().y, 160);  // fitted into its box

    // The copies start on the next frame with the texts handed over, and follow the language.
    scene.Frame(0);
    EXPECT_EQ(ParagraphTexts(), (std::vector<std::string>{"one", "two", "three"}));
    // No frame runs between the switch and the checks: the texts must change within this call.
    Language::NowLanguage::Instance().SetLanguage(LanguageId::Portuguese);
    EXPECT_EQ(ParagraphTexts(), (std::vector<std::string>{"um", "dois", "três"}));
    EXPECT_EQ(Shown(versions.Child(0)), "1.20 ou mais");
}

TEST_F(FillerTest, LaterFillsReuseComponentsAndLeaveTheSurplusAsItWas) {
    filler->SetInformationToAddonPage(
        Record("first", {Para("one", "um"), Para("two", "dois"), Para("three", "três")},
               {Shot("a", 10, 10), Shot("b", 10, 10)}));
    scene.Frame(0);
    // Two paragraphs meet three components and one screenshot meets two, so the third text and the
    // second image get no new data and keep "three" and "b".
    auto second = Record("second", {Para("uno", "uno"), Para("dos", "dos")}, {Shot("x", 10, 10)});
    second.supportedVersions = std::vector<LocalizedString>{{LanguageId::English, "1.21"}};
    filler->SetInformationToAddonPage(second);
    EXPECT_EQ(loader->ModName(), "second");
    // Read without another frame: copies that have already started show a new list at once.
    EXPECT_EQ(ParagraphTexts(), (std::vector<std::string>{"uno", "dos", "three"}));
    EXPECT_EQ(shots.ChildCount(), 2u);
    EXPECT_EQ(shots.Child(0).GetComponent<Engine::Image>()->sprite->name, "x");
    EXPECT_EQ(shots.Child(1).GetComponent<Engine::Image>()->sprite->name, "b");
    ASSERT_EQ(versions.ChildCount(), 1u);
    EXPECT_EQ(Shown(versions.Child(0)), "1.21");

    // Empty lists are valid and differ from absent ones: nothing is thrown, the name is still
    // passed on and the paragraphs keep their text.
    filler->SetInformationToAddonPage(Record("third", {}, {}));
    EXPECT_EQ(ParagraphTexts(), (std::vector<std::string>{"uno", "dos", "three"}));
    EXPECT_EQ(loader->ModName(), "third");
}

TEST_F(FillerTest, AbsentListsStopTheFillAfterTheStepsBeforeThem) {
    auto noVersions = Record("a", {Para("one", "um")}, {Shot("a", 10, 10)});
    filler->SetInformationToAddonPage(noVersions);
    // Versions are optional: without them the fill goes on, as the changed paragraph shows.
    noVersions.supportedVersions.reset();
    noVersions.description = std::vector<Paragraph>{Para("changed", "mudado")};
    filler->SetInformationToAddonPage(noVersions);
    EXPECT_EQ(Shown(versions.Child(0)), "1.20 and later");  // left as it was
    EXPECT_EQ(ParagraphTexts()[0], "changed");

    auto noImages = Record("b", {Para("after", "depois")}, {});
    // An absent screenshot list throws, but only when its step is reached, so the name and the
    // paragraph of this record are already in place.
    noImages.images.reset();
    EXPECT_THROW(filler->SetInformationToAddonPage(noImages), std::invalid_argument);
    EXPECT_EQ(loader->ModName(), "b");
    EXPECT_EQ(ParagraphTexts()[0], "after");

    auto noDescription = Record("c", {}, {Shot("z", 10, 10)});
    // The description comes before the screenshots: the name "c" arrives, then the throw keeps "z"
    // from replacing "a".
    noDescription.description.reset();
    EXPECT_THROW(filler->SetInformationToAddonPage(noDescription), std::invalid_argument);
    EXPECT_EQ(loader->ModName(), "c");
    EXPECT_EQ(shots.Child(0).GetComponent<Engine::Image>()->sprite->name, "a");

    // Without the loader nothing of the record is written, not even the description; the paragraph
    // is still the one from record "b".
    filler->AddonLoader = nullptr;
    EXPECT_THROW(filler->SetInformationToAddonPage(Record("d", {Para("x", "x")}, {})),
                 std::logic_error);
    EXPECT_EQ(loader->ModName(), "c");
    EXPECT_EQ(ParagraphTexts()[0], "after");
}

TEST_F(FillerTest, ABadTextListIsReportedOnceAndTheRestOfThePageIsFilled) {
    auto recorder = std::make_unique<TestSupport::FailureRecorder>();
    // Refers into the recorder and is valid only until recorder.reset() below, so it must be read
    // before that.
    const std::vector<std::string>& unobserved = recorder->failures;
    auto info = Record("castle", {Para("one", "um"), {{LanguageId::Indonesian, "hanya"}}},
                       {Shot("a", 10, 10), nullptr, Shot("b", 10, 10)});
    info.supportedVersions = std::vector<LocalizedString>{{LanguageId::English, "1.20"},
                                                          {LanguageId::Portuguese, "1.20 pt"},
                                                          {LanguageId::English, "again"}};
    // The message itself is under test, so the exception is caught by hand. One exception must
    // name all the bad entries, with indices counted from 0, and it comes after the rest of the
    // page is filled.
    try {
        filler->SetInformationToAddonPage(info);
        ADD_FAILURE() << "the bad lists were not reported";
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("supportedVersions names English again"), std::string::npos) << what;
        EXPECT_NE(what.find("description paragraph 1"), std::string::npos) << what;
        EXPECT_EQ(what.find("description paragraph 0"), std::string::npos) << what;
        EXPECT_NE(what.find("screenshot 1"), std::string::npos) << what;
    }
    // The screenshots are there, the versions text shows its first English entry, the good
    // paragraph its text and the paragraph without English keeps the template's.
    ASSERT_EQ(shots.ChildCount(), 3u);
    // The null screenshot keeps its slot, so "b" stays at index 2 and doesn't move up.
    EXPECT_EQ(shots.Child(2).GetComponent<Engine::Image>()->sprite->name, "b");
    ASSERT_EQ(versions.ChildCount(), 1u);
    EXPECT_EQ(Shown(versions.Child(0)), "1.20");
    EXPECT_EQ(ParagraphTexts()[0], "one");
    // The copies start without failing again over the repeat, and follow the language.
    scene.Frame(0);
    Language::NowLanguage::Instance().SetLanguage(LanguageId::Portuguese);
    EXPECT_EQ(Shown(versions.Child(0)), "1.20 pt");
    EXPECT_EQ(ParagraphTexts()[0], "um");
    EXPECT_EQ(ParagraphTexts()[1], "template text");
    // The streamed front() is evaluated only when the expectation fails, so it isn't called on an
    // empty list.
    EXPECT_TRUE(unobserved.empty()) << unobserved.front();
    recorder.reset();

    // A later good fill reports nothing.
    EXPECT_NO_THROW(filler->SetInformationToAddonPage(
        Record("next", {Para("two", "dois")}, {Shot("c", 10, 10)})));
}

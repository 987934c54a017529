#include "language/ImageLocalization.h"

#include "language/LocalizedScene.h"

using namespace LanguageTests;

TEST_F(LocalizedScene, ImageFallsBackToEnglish) {
    Now().SetLanguage(LanguageId::Indonesian);
    auto& image = LocalizedImage("flag", {{LanguageId::Portuguese, NamedSprite("pt")},
                                          {LanguageId::English, NamedSprite("en")}});
    Frame();
    EXPECT_EQ(image.sprite->name, "en");
    Now().SetLanguage(LanguageId::Portuguese);
    EXPECT_EQ(image.sprite->name, "pt");
}

TEST_F(LocalizedScene, ImageWithoutTheLanguageOrEnglishKeepsItsImageAndStopsFollowing) {
    Now().SetLanguage(LanguageId::Indonesian);
    auto& image = LocalizedImage("flag", {{LanguageId::Portuguese, NamedSprite("pt")}});
    image.sprite = NamedSprite("scene");
    Frame();
    EXPECT_EQ(image.sprite->name, "scene");
    ASSERT_EQ(failures.size(), 1u);
    // Portuguese is in the list, so an image still following would change to pt here.
    Now().SetLanguage(LanguageId::Portuguese);
    EXPECT_EQ(image.sprite->name, "scene");
}

TEST_F(LocalizedScene, ImageListNamingALanguageTwiceFailsItsCreationAndTheImageIsLeftAlone) {
    auto& image = LocalizedImage("flag", {{LanguageId::Portuguese, NamedSprite("pt")},
                                          {LanguageId::Portuguese, NamedSprite("pt2")},
                                          {LanguageId::English, NamedSprite("en")}});
    image.sprite = NamedSprite("scene");
    scene.Create();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("same key"), std::string::npos);
    // A half-made table is not used: the component neither starts nor follows the language.
    Now().SetLanguage(LanguageId::Portuguese);
    Frame();
    EXPECT_EQ(image.sprite->name, "scene");
    Now().SetLanguage(LanguageId::English);
    EXPECT_EQ(image.sprite->name, "scene");
    EXPECT_EQ(failures.size(), 1u);
}

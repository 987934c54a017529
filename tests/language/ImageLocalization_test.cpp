/*
 * Checks how a localized image chooses its sprite: the one for the current language, else the
 * English one, else whatever it already shows. The list of sprites is read at creation, and the
 * choice is made by the first frame and again when the language changes. An image that finds
 * neither sprite at the start records one failure and stops following.
 */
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

TEST_F(LocalizedScene, ImageListNamingALanguageTwiceKeepsTheEntriesBeforeIt) {
    auto& image = LocalizedImage("flag", {{LanguageId::Portuguese, NamedSprite("pt")},
                                          {LanguageId::Portuguese, NamedSprite("pt2")},
                                          {LanguageId::English, NamedSprite("en")}});
    // Creation takes the entries in order and stops at the second Portuguese with one recorded
    // failure.
    scene.Create();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("same key"), std::string::npos);
    Now().SetLanguage(LanguageId::Portuguese);
    Frame();
    EXPECT_EQ(image.sprite->name, "pt");
    // English came after the duplicate: it is not in the table, so English finds nothing.
    // The error of a change handler reaches whoever set the language.
    EXPECT_THROW(Now().SetLanguage(LanguageId::English), std::out_of_range);
    EXPECT_EQ(image.sprite->name, "pt");
}

/*
 * Checks that a localized label shows the text for the current language, falls back to English,
 * and refits its height to the text. Most tests build labels with Label() and run one frame, in
 * which an active component starts, builds its table from OnAwakeLocalizedTexts, shows a text and
 * subscribes to language changes. Others hand over texts with SetLocalizedTexts, before or after
 * that start. The error cases check what stays on the label when a table is rejected or lacks a
 * usable entry, and that one failing label does not hold up the others.
 */
#include "language/TextLocalization.h"

#include "engine/ui/TextLayout.h"
#include "language/LocalizedScene.h"

using namespace LanguageTests;

namespace {
// Indonesian is left out on purpose of these texts, so that showing it has to fall back to
// English.
const Texts EnPt{{LanguageId::English, "Hello"}, {LanguageId::Portuguese, "Olá"}};
}

TEST_F(LocalizedScene, ShowsTheCurrentLanguageOrEnglish) {
    struct Case {
        LanguageId current;
        const char* shown;
    };
    for (const Case c : {Case{LanguageId::English, "Hello"}, Case{LanguageId::Portuguese, "Olá"},
                         Case{LanguageId::Indonesian, "Hello"}}) {
        SCOPED_TRACE(ToString(c.current));
        // The language is set before the label is made, so each new label takes it at its start
        // and not through a change event.
        Now().SetLanguage(c.current);
        auto& label = Label(std::string("label") + ToString(c.current), EnPt);
        Frame();
        EXPECT_EQ(TextOf(label).text, c.shown);
    }
}

TEST_F(LocalizedScene, StartedTextsAndImagesFollowEveryLanguageChangeInSubscriptionOrder) {
    auto& first = Label("first", EnPt);
    auto& second = Label("second", {{LanguageId::English, "short"},
                                    {LanguageId::Portuguese,
                                     "um texto bem mais longo que precisa de várias "
                                     "linhas quando a largura é de apenas quatrocentos"}});
    auto& image = LocalizedImage("flag", {{LanguageId::English, NamedSprite("en")},
                                          {LanguageId::Portuguese, NamedSprite("pt")}});
    // The components subscribe during this frame. The handler added below therefore comes after
    // them and must find their new texts and sprite in place.
    Frame();
    const float secondEnglishHeight = second.Transform().Size().y;
    EXPECT_EQ(image.sprite->name, "en");

    std::vector<std::string> seenByLaterHandler;
    Now().OnLanguageChange.Add([&](LanguageId) {
        seenByLaterHandler = {TextOf(first).text, TextOf(second).text, image.sprite->name};
    });
    Now().SetLanguage(LanguageId::Portuguese);
    EXPECT_EQ(TextOf(first).text, "Olá");
    EXPECT_EQ(image.sprite->name, "pt");
    EXPECT_EQ(seenByLaterHandler[0], "Olá");  // the components subscribed at start, before it
    EXPECT_EQ(seenByLaterHandler[2], "pt");
    // The Portuguese text is much wider than the 400 units of the label. A factor of two proves
    // that it wrapped without tying the test to an exact number of lines.
    EXPECT_GT(second.Transform().Size().y, 2 * secondEnglishHeight);  // refitted to several lines

    Now().SetLanguage(LanguageId::English);
    EXPECT_EQ(TextOf(second).text, "short");
    // Going back to the short text must shrink the rectangle again, not just let it grow.
    EXPECT_FLOAT_EQ(second.Transform().Size().y, secondEnglishHeight);
}

TEST_F(LocalizedScene, TextNeedingThreeLinesMakesTheRectangleAsTallAsThem) {
    const std::string text = "alpha beta gamma delta alpha beta gamma delta alpha beta gamma delta";
    auto& label = Label("label", {{LanguageId::English, text}});
    auto& t = label.Transform();
    // Wide enough for one group of four words with 1 unit to spare, so the twelve words break into
    // three lines whatever the font measures.
    const float width =
        Engine::TextLayout::PreferredSize(TextOf(label), "alpha beta gamma delta ", 0).x + 1;
    // Set before the frame, because the height is fitted at start from the width the rectangle has
    // then.
    t.sizeDelta.x = width;
    Frame();
    ASSERT_EQ(Engine::TextLayout::LineCount(TextOf(label), text, width), 3);
    const float oneLine = Engine::TextLayout::PreferredSize(TextOf(label), "alpha", width).y;
    EXPECT_NEAR(t.Size().y, 3 * oneLine, 1.0f);
    EXPECT_FLOAT_EQ(t.Size().y, Engine::TextLayout::PreferredSize(TextOf(label), text, width).y);
    EXPECT_FLOAT_EQ(t.Size().x, width);
    EXPECT_EQ(t.anchorMin, (Engine::Vector2{0, 1}));
    EXPECT_EQ(t.anchorMax, (Engine::Vector2{0, 1}));
}

TEST_F(LocalizedScene, LabelThatDoesNotReboundKeepsItsHeight) {
    // The hard line breaks force four lines, so a height still at the initial 10 shows that no
    // fitting took place.
    auto& label = Label("label", {{LanguageId::English, "a\nb\nc\nd"}}, /*rebound=*/false);
    Frame();
    EXPECT_EQ(TextOf(label).text, "a\nb\nc\nd");
    EXPECT_FLOAT_EQ(label.Transform().Size().y, 10);
}

TEST_F(LocalizedScene, TextsHandedOverBeforeStartShowAtOnceAndAgainAtStart) {
    auto& label = Label("label", {{LanguageId::English, "scene text"}});
    // Switched off before the scene is created, so the component does not start in the frame
    // below.
    label.Object().SetActive(false);
    scene.Create();
    Frame();
    const Texts given{{LanguageId::English, "given"}, {LanguageId::Portuguese, "dado"}};
    // The start reads this field, as the test of a duplicate at start shows. Filling it with the
    // same texts makes the start show them again and not the scene's own.
    label.OnAwakeLocalizedTexts = given;
    label.SetLocalizedTexts(given);
    EXPECT_EQ(TextOf(label).text, "given");
    EXPECT_FALSE(label.Started());

    label.Object().SetActive(true);
    Frame();
    EXPECT_EQ(TextOf(label).text, "given");
    Now().SetLanguage(LanguageId::Portuguese);
    EXPECT_EQ(TextOf(label).text, "dado");
}

TEST_F(LocalizedScene, HandingOverWorksBeforeTheSceneIsCreated) {
    auto& label = Label("label", {});
    label.SetLocalizedTexts({{LanguageId::English, "early"}});
    EXPECT_EQ(TextOf(label).text, "early");
    // No frame has run, so the growth beyond the initial 10 comes from the hand-over itself.
    EXPECT_GT(label.Transform().Size().y, 10);
}

TEST_F(LocalizedScene, DuplicateLanguageKeepsTheEntriesBeforeItAndLeavesTheLabel) {
    auto& label = Label("label", EnPt);
    Frame();
    const float height = label.Transform().Size().y;
    const Texts duplicate{{LanguageId::Portuguese, "um"},
                          {LanguageId::English, "one"},
                          {LanguageId::Portuguese, "dois"}};
    // The entries go in one by one: um and one are accepted, the second Portuguese entry throws,
    // and the label is not touched by then. The lookups below read this partial table, where
    // Indonesian falls back to one.
    EXPECT_THROW(label.SetLocalizedTexts(duplicate), std::invalid_argument);
    EXPECT_EQ(TextOf(label).text, "Hello");
    EXPECT_FLOAT_EQ(label.Transform().Size().y, height);
    // The new table holds what came before the duplicate.
    label.SetActualLocalizedText(LanguageId::Portuguese);
    EXPECT_EQ(TextOf(label).text, "um");
    label.SetActualLocalizedText(LanguageId::Indonesian);
    EXPECT_EQ(TextOf(label).text, "one");
}

TEST_F(LocalizedScene, DuplicateAtStartLeavesTheComponentUnsubscribed) {
    auto& label = Label("label", {{LanguageId::English, "one"}, {LanguageId::English, "two"}});
    // A marker that would be overwritten if the failed start still showed a text.
    TextOf(label).text = "before";
    Frame();
    // An exception at start does not leave Frame(). It is reported to the recorder, which must
    // hold this one failure.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("same key"), std::string::npos);
    EXPECT_EQ(TextOf(label).text, "before");
    // Two changes, so that a handler still subscribed would have had a chance to replace the
    // marker.
    Now().SetLanguage(LanguageId::Portuguese);
    Now().SetLanguage(LanguageId::English);
    EXPECT_EQ(TextOf(label).text, "before");
}

TEST_F(LocalizedScene, TableWithNeitherTheLanguageNorEnglishLeavesTheLabel) {
    for (const Texts& texts : {Texts{}, Texts{{LanguageId::Indonesian, "Halo"}}}) {
        SCOPED_TRACE(texts.size());
        auto& label = Label("label" + std::to_string(texts.size()), {{LanguageId::English, "old"}});
        Frame();
        const float height = label.Transform().Size().y;
        // Neither the empty table nor the one with Indonesian alone has an entry to show. The
        // lookup throws before text or height is changed.
        EXPECT_THROW(label.SetLocalizedTexts(texts), std::out_of_range);
        EXPECT_EQ(TextOf(label).text, "old");
        EXPECT_FLOAT_EQ(label.Transform().Size().y, height);
    }
}

TEST_F(LocalizedScene, ShowingBeforeAnyTableIsAnError) {
    auto& label = Label("label", EnPt);
    // An inactive component does not start, so its scene texts have not become a table when one is
    // asked for below.
    label.Object().SetActive(false);
    Frame();
    TextOf(label).text = "untouched";
    EXPECT_THROW(label.SetActualLocalizedText(LanguageId::English), std::logic_error);
    EXPECT_EQ(TextOf(label).text, "untouched");
}

TEST_F(LocalizedScene, AutoSizeSetsTheHeightBeforeRejectingATallText) {
    auto& label = Label("label", {});
    TextOf(label).text = "one\ntwo\nthree";
    scene.Create();
    auto& autoSize = *label.GetComponent<Language::TextAutoSize>();
    EXPECT_THROW(
        {
            try {
                // The argument is the greatest height allowed, and three lines at font size 20
                // exceed it. The inner catch checks the message and rethrows, because EXPECT_THROW
                // has to see the exception to check its type.
                autoSize.SetSize(20);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Text is higher than maxHeight");
                throw;
            }
        },
        std::invalid_argument);
    // Only a rectangle resized before the throw can be this high, as Label() made it 10.
    EXPECT_GT(label.Transform().Size().y, 50);
}

TEST_F(LocalizedScene, CopiesOfATemplateFillTheirOwnLabels) {
    auto& container = scene.CreateObject("container");
    auto& templ = Label("template", EnPt, true, &scene.CreateTemplate("templates"));
    scene.Create();
    auto& copy = scene.Instantiate(templ.Object(), container);
    auto& copied = *copy.GetComponent<Language::TextLocalization>();
    copied.SetLocalizedTexts({{LanguageId::English, "copy"}});
    // The copy must find the Text on its own object. If it still pointed at the template's, the
    // text would turn up there.
    EXPECT_EQ(TextOf(copied).text, "copy");
    EXPECT_EQ(TextOf(templ).text, "");
}

TEST_F(LocalizedScene, ATextLackingTheNewLanguageAndEnglishFailsAloneAndTheTextsAfterItFollow) {
    // Texts handed over at run time (a page filled from its record) may lack languages.
    Now().SetLanguage(LanguageId::Portuguese);
    // Started before the second label, so its handler runs first and its failure would be the one
    // to cut the others off.
    auto& portugueseOnly = Label("portugueseOnly", {{LanguageId::Portuguese, "Olá"}});
    auto& after = Label("after", EnPt);
    Frame();
    ASSERT_EQ(TextOf(portugueseOnly).text, "Olá");
    ASSERT_EQ(TextOf(after).text, "Olá");

    // The event catches what a handler throws, reports it to the recorder and goes on, so the
    // caller sees no exception.
    EXPECT_NO_THROW(Now().SetLanguage(LanguageId::English));
    EXPECT_EQ(TextOf(portugueseOnly).text, "Olá");
    EXPECT_EQ(TextOf(after).text, "Hello");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("event handler: std::out_of_range"), std::string::npos)
        << failures[0];
}

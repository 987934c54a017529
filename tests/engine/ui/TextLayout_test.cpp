/*
 * Checks text layout in three stages: markup is parsed into shown text and link ranges, the shown
 * text is measured and wrapped, and canvas points are matched to links. Expected positions are
 * built from measured sizes rather than fixed glyph widths, so the tests do not depend on the
 * exact font metrics. The fixture's label has a known rectangle, and the lookups read the label's
 * text and alignment as they are at the time of the call.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "support/SceneDriver.h"

using namespace Engine;

TEST(TextLayoutParse, SplitsShownTextAndLinks) {
    struct Case {
        const char* markup;
        const char* display;
        // Each link holds its target, its shown text, and the start and end of that text in the
        // display string, the end being one past the last character.
        std::vector<TextLink> links;
    };
    // Offsets count in the shown text, not the markup: "here" in "see here." is 4 to 8. A link
    // left open runs to the end of the text (0 to 15), and a new link tag ends the one before it.
    // A stray closing tag, a tag without its ">" and an unquoted target with a space stay visible
    // as plain text.
    const Case cases[] = {
        {"plain & <b>bold</b>", "plain & <b>bold</b>", {}},
        {"see <link=\"https://a.example/x?y=1&z=2\">here</link>.",
         "see here.",
         {{"https://a.example/x?y=1&z=2", "here", 4, 8}}},
        {"<link='one'>A</link> and <link=two>B</link>",
         "A and B",
         {{"one", "A", 0, 1}, {"two", "B", 6, 7}}},
        {"<link=\"a\">open to the end", "open to the end", {{"a", "open to the end", 0, 15}}},
        {"<link=\"a\">x<link=\"b\">y</link>", "xy", {{"a", "x", 0, 1}, {"b", "y", 1, 2}}},
        {"stray </link> and <link=\"unclosed", "stray </link> and <link=\"unclosed", {}},
        {"<link=with space>t</link>", "<link=with space>t</link>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const ParsedText parsed = TextLayout::Parse(c.markup);
        EXPECT_EQ(parsed.display, c.display);
        EXPECT_EQ(parsed.links, c.links);
    }
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rectangle spans x 100..500 and y 100..400, with y growing upwards; the point
        // calculations below rely on these numbers.
        TestSupport::Place(object, {100, 100, 400, 300});
        label.fontSize = 20;
    }
    Scene scene{nullptr, {1000, 1000}};
    GameObject& object = scene.CreateObject("label");
    Text& label = object.AddComponent<Text>();
};

TEST_F(TextLayoutTest, WrappedTextIsAsTallAsItsLines) {
    const Vector2 one = TextLayout::PreferredSize(label, "word", 400);
    // The line height depends on the font, so it is bounded loosely from below: more than 18 for
    // size 20.
    EXPECT_GT(one.y, 20 * 0.9f);
    EXPECT_GT(one.x, 0);
    EXPECT_LT(one.x, 400);
    EXPECT_EQ(TextLayout::LineCount(label, "word", 400), 1);

    // Twelve words that fit about four to a line of this width.
    const std::string text = "alpha beta gamma delta alpha beta gamma delta alpha beta gamma delta";
    // A maximum width of 0 turns wrapping off, so this is the natural width of four words with
    // their trailing space. The extra 1 keeps rounding from pushing the fourth word down, and
    // twelve words then make 12 / 4 = 3 lines.
    const float width = TextLayout::PreferredSize(label, "alpha beta gamma delta ", 0).x + 1;
    EXPECT_EQ(TextLayout::LineCount(label, text, width), 3);
    const Vector2 three = TextLayout::PreferredSize(label, text, width);
    EXPECT_NEAR(three.y, 3 * one.y, 1.0f);
    EXPECT_LE(three.x, width);
    // Without wrapping the same text is one line.
    EXPECT_EQ(TextLayout::LineCount(label, text, 0), 1);
    EXPECT_NEAR(TextLayout::PreferredSize(label, text, 0).y, one.y, 0.5f);
}

// Measuring goes by the shown text: both strings read "open the guide", so their widths must
// agree.
TEST_F(TextLayoutTest, LinkTagsTakeNoRoom) {
    const float plain = TextLayout::PreferredSize(label, "open the guide", 0).x;
    const float linked =
        TextLayout::PreferredSize(label, "open the <link=\"https://x.example\">guide</link>", 0).x;
    EXPECT_FLOAT_EQ(plain, linked);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
    label.text = "<link=\"first\">AAAA</link> plain text <link=\"second\">BBBB</link>";
    // The line lies against the top edge at y 400, so its middle is half a line height below that.
    const float lineMiddle = 100 + 300 - TextLayout::PreferredSize(label, "A", 0).y / 2;
    const float aWidth = TextLayout::PreferredSize(label, "AAAA", 0).x;
    // The measured prefix includes the trailing space, so 100 + beforeB is where the second link
    // starts.
    const float beforeB = TextLayout::PreferredSize(label, "AAAA plain text ", 0).x;
    const float bWidth = TextLayout::PreferredSize(label, "BBBB", 0).x;

    EXPECT_EQ(TextLayout::FindIntersectingLink(label, {100 + aWidth / 2, lineMiddle}), 0);
    EXPECT_EQ(TextLayout::FindIntersectingLink(label, {100 + beforeB + bWidth / 2, lineMiddle}), 1);
    // Halfway between the end of the first link and the start of the second, which falls on the
    // plain text. The result is the link's index in text order, or -1 for none.
    EXPECT_EQ(TextLayout::FindIntersectingLink(label, {100 + (aWidth + beforeB) / 2, lineMiddle}),
              -1);
    EXPECT_EQ(TextLayout::FindIntersectingLink(label, {100 + aWidth / 2, 120}),
              -1);  // below the line
    label.text = "no links at all";
    // x 105 is just inside the left edge, on the text itself, so the miss comes from there being
    // no links.
    EXPECT_EQ(TextLayout::FindIntersectingLink(label, {105, lineMiddle}), -1);
}

TEST_F(TextLayoutTest, LinkLookupFollowsTheVerticalPlacementOfTheLines) {
    label.text = "<link=\"only\">AAAA</link>";
    const float lineHeight = TextLayout::PreferredSize(label, "A", 0).y;
    const float x = 100 + TextLayout::PreferredSize(label, "AAAA", 0).x / 2;
    struct Case {
        Text::VerticalAlign align;
        float
            lineMiddle;  // canvas y of the middle of the one line (the rectangle spans y 100..400)
    };
    // With the rectangle at y 100..400, the line touches 400 for Top and 100 for Bottom, and is
    // centred on (100 + 400) / 2 = 250 for Middle.
    const Case cases[] = {
        {Text::VerticalAlign::Top, 400 - lineHeight / 2},
        {Text::VerticalAlign::Middle, 250},
        {Text::VerticalAlign::Bottom, 100 + lineHeight / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        label.verticalAlignment = c.align;
        EXPECT_EQ(TextLayout::FindIntersectingLink(label, {x, c.lineMiddle}), 0);
        // A point on the line where it sits for another placement misses.
        const float elsewhere = c.align == Text::VerticalAlign::Middle ? 400 - lineHeight / 2 : 250;
        EXPECT_EQ(TextLayout::FindIntersectingLink(label, {x, elsewhere}), -1);
    }
}

// The point a script taps for a link lies on that link wherever the lines are placed, also on a
// wrapped second line; a link that is not there has no point.
TEST_F(TextLayoutTest, LinkPointLiesOnItsLink) {
    label.text =
        "Read the <link=\"a\">first guide</link> and then, on the next line of this long text, "
        "<link=\"b\">the second one</link>.";
    for (Text::VerticalAlign align :
         {Text::VerticalAlign::Top, Text::VerticalAlign::Middle, Text::VerticalAlign::Bottom}) {
        SCOPED_TRACE(static_cast<int>(align));
        label.verticalAlignment = align;
        // A round trip: the point found for link i must lead the lookup back to i.
        for (int i : {0, 1}) {
            Vector2 point;
            ASSERT_TRUE(TextLayout::LinkPoint(label, i, point));
            EXPECT_EQ(TextLayout::FindIntersectingLink(label, point), i);
        }
    }
    Vector2 point;
    // The text has links 0 and 1, so 2 is the first index past the end.
    EXPECT_FALSE(TextLayout::LinkPoint(label, 2, point));
    label.text = "no links";
    EXPECT_FALSE(TextLayout::LinkPoint(label, 0, point));
}

TEST(TextTopOffset, PlacesTheLinesAndNeverAboveTheTop) {
    Text label;
    struct Case {
        Text::VerticalAlign align;
        float laidOut, box, offset;
    };
    // The offset is the free height above the lines: Middle gives (100 - 20) / 2 = 40 and Bottom
    // 100 - 20 = 80. Lines taller than the box would give -25 and -50, which are held at 0 so the
    // text starts at the top and runs over at the bottom.
    const Case cases[] = {
        {Text::VerticalAlign::Top, 20, 100, 0},     {Text::VerticalAlign::Middle, 20, 100, 40},
        {Text::VerticalAlign::Bottom, 20, 100, 80}, {Text::VerticalAlign::Middle, 150, 100, 0},
        {Text::VerticalAlign::Bottom, 150, 100, 0},
    };
    for (const Case& c : cases) {
        label.verticalAlignment = c.align;
        EXPECT_FLOAT_EQ(label.TopOffset(c.laidOut, c.box), c.offset);
    }
}

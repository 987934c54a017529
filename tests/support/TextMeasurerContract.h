#pragma once
// The ITextMeasurer contract, in terms that hold for any font: line counts, wrapping, breaks
// inside over-long words, and the character under a point. Each measurer's test file includes
// this once and instantiates it:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Pango, TextMeasurerContract, Window::PangoTextMeasurer);
#include <gtest/gtest.h>

#include <string>

#include "platform/ITextMeasurer.h"

template <typename Measurer>
class TextMeasurerContract : public ::testing::Test {
protected:
    Platform::TextExtent Measure(std::string_view text, float width = 0) {
        return measurer.Measure(style, text, width);
    }
    int IndexAt(std::string_view text, float width, float x, float y) {
        return measurer.IndexAt(style, text, width, x, y);
    }
    Measurer measurer;
    Platform::TextStyle style{20, Platform::TextAlign::Left, true};
};

TYPED_TEST_SUITE_P(TextMeasurerContract);

TYPED_TEST_P(TextMeasurerContract, LinesAndLineBreaks) {
    const Platform::TextExtent one = this->Measure("word");
    EXPECT_EQ(one.lines, 1);
    EXPECT_GT(one.width, 0);
    EXPECT_GE(one.height, 20 * 0.9f);
    EXPECT_EQ(this->Measure("").lines, 1);
    EXPECT_GT(this->Measure("").height, 0);  // an empty label still has a line's height

    const Platform::TextExtent two = this->Measure("word\nword");
    EXPECT_EQ(two.lines, 2);
    EXPECT_NEAR(two.height, 2 * one.height, 1.0f);
    EXPECT_NEAR(two.width, one.width, 0.5f);
    EXPECT_GT(this->Measure("word word").width, one.width);
}

TYPED_TEST_P(TextMeasurerContract, WrapsAtWordsAndInsideWordsTooLongForALine) {
    const std::string text = "alpha beta alpha beta alpha beta";
    const float width = this->Measure("alpha beta ").width + 1;
    struct Case {
        bool wrap;
        float width;
        int lines;
    };
    const Case cases[] = {{true, width, 3}, {true, 0, 1}, {false, width, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wrap " << c.wrap << " width " << c.width);
        this->style.wrap = c.wrap;
        const Platform::TextExtent extent = this->Measure(text, c.width);
        EXPECT_EQ(extent.lines, c.lines);
        if (c.lines == 3) {
            EXPECT_LE(extent.width, c.width);
        }
    }
    this->style.wrap = true;
    const float half = this->Measure("abcdefghijkl").width / 2 + 1;
    EXPECT_GE(this->Measure("abcdefghijkl", half).lines, 2);
}

TYPED_TEST_P(TextMeasurerContract, FindsTheCharacterUnderAPoint) {
    const std::string text = "ab cd\nef";
    const float lineHeight = this->Measure("a").height;
    const float abWidth = this->Measure("ab").width;
    const float lineWidth = this->Measure("ab cd").width;
    const float charHalf = this->Measure("a").width / 2;
    EXPECT_EQ(this->IndexAt(text, 0, charHalf, lineHeight / 2), 0);
    EXPECT_EQ(this->IndexAt(text, 0, abWidth + this->Measure(" ").width + charHalf, lineHeight / 2),
              3);
    EXPECT_EQ(this->IndexAt(text, 0, charHalf, lineHeight * 1.5f), 6);  // first of the second line
    EXPECT_EQ(this->IndexAt(text, 0, lineWidth + 5, lineHeight / 2), -1);  // right of the line
    EXPECT_EQ(this->IndexAt(text, 0, charHalf, lineHeight * 2.5f), -1);    // below the last line

    // Centred in a wide box, the line's left edge is far from the box's.
    this->style.alignment = Platform::TextAlign::Center;
    EXPECT_EQ(this->IndexAt("ab", 400, 2, lineHeight / 2), -1);
    EXPECT_EQ(this->IndexAt("ab", 400, 200 - abWidth / 4, lineHeight / 2), 0);
}

REGISTER_TYPED_TEST_SUITE_P(TextMeasurerContract, LinesAndLineBreaks,
                            WrapsAtWordsAndInsideWordsTooLongForALine,
                            FindsTheCharacterUnderAPoint);

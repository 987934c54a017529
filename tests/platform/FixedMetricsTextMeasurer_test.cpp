#include "platform/FixedMetricsTextMeasurer.h"

#include <gtest/gtest.h>

#include "support/TextMeasurerContract.h"

INSTANTIATE_TYPED_TEST_SUITE_P(FixedMetrics, TextMeasurerContract,
                               Platform::FixedMetricsTextMeasurer);

namespace {

using Platform::FixedMetricsTextMeasurer;
using Platform::TextAlign;

TEST(FixedMetricsTextMeasurer, MeasuresCodePointsNotBytes) {
    FixedMetricsTextMeasurer measurer;
    const Platform::TextStyle style{10, TextAlign::Left, true};
    struct Case {
        const char* text;
        float width;
        float expectWidth;  // in advances
        int lines;
    };
    const Case cases[] = {
        {"abc", 0, 3, 1},
        {"\xc3\xa9t\xc3\xa9", 0, 3, 1},  // "été": three code points in five bytes
        {"abc def", 6 * 4.5f, 3, 2},     // the space at the break takes no room
        {"abcdefgh", 6 * 3.5f, 3, 3},    // a word too long for the line breaks inside it
        {"ab  \ncd", 0, 4, 2},           // spaces before a line break do take room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Platform::TextExtent extent = measurer.Measure(style, c.text, c.width);
        EXPECT_FLOAT_EQ(extent.width, c.expectWidth * 6);
        EXPECT_EQ(extent.lines, c.lines);
        EXPECT_FLOAT_EQ(extent.height, static_cast<float>(c.lines) * 12);
    }
    // The byte index of a multi-byte character's start.
    EXPECT_EQ(measurer.IndexAt(style, "\xc3\xa9t\xc3\xa9", 0, 6 * 2.5f, 6), 3);
}

}  // namespace

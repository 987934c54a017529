#include "window/PangoTextMeasurer.h"

#include <gtest/gtest.h>

#include "support/TextMeasurerContract.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Pango, TextMeasurerContract, Window::PangoTextMeasurer);

TEST(PangoTextMeasurer, MeasuresTheRealProportionalFont) {
    Window::PangoTextMeasurer measurer;
    const Platform::TextStyle style{40, Platform::TextAlign::Left, false};
    // DejaVu Sans, as the renderer draws: a W is far wider than an i, and sizes scale with the
    // font.
    EXPECT_GT(measurer.Measure(style, "WWWW", 0).width,
              2 * measurer.Measure(style, "iiii", 0).width);
    const Platform::TextStyle twice{80, Platform::TextAlign::Left, false};
    EXPECT_NEAR(measurer.Measure(twice, "Words", 0).width,
                2 * measurer.Measure(style, "Words", 0).width, 2.0f);
}

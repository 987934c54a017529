#pragma once
// A text measurer without fonts, for every target: each character (UTF-8 code point) is
// Advance x fontSize wide and each line LineHeight x fontSize tall, broken the way ITextMeasurer
// says. The core's tests measure with it, since they are about layout logic (wrapping, fitting,
// link hit tests) rather than glyph shapes, and a scene given no measurer uses it. A space at
// which a line wraps takes no room; spaces elsewhere do.
#include <string_view>
#include <vector>

#include "platform/ITextMeasurer.h"

namespace Platform {

class FixedMetricsTextMeasurer : public ITextMeasurer {
public:
    static constexpr float Advance = 0.6f;
    static constexpr float LineHeight = 1.2f;

    TextExtent Measure(const TextStyle& style, std::string_view text, float width) override;
    int IndexAt(const TextStyle& style, std::string_view text, float width, float x,
                float y) override;

    // The one shared instance (it holds no state).
    static FixedMetricsTextMeasurer& Shared();

    struct Line {
        std::size_t start = 0;  // byte range in the text
        std::size_t end = 0;
        int glyphs = 0;  // code points in [start, end)
    };
    // The lines of a text, as Measure lays them out.
    static std::vector<Line> Lines(const TextStyle& style, std::string_view text, float width);
};

}  // namespace Platform

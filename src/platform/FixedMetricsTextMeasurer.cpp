/*
 * Lays text out by counting code points instead of measuring glyphs. Lines splits the text at line
 * breaks and passes non-empty paragraphs to WrapParagraph when wrapping applies. Measure and
 * IndexAt both work from its result, so a hit test sees the same breaks as the measured size.
 * Positions are byte offsets into the text while widths count glyphs, and the two differ as soon
 * as a character takes more than one byte.
 */
#include "platform/FixedMetricsTextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// In UTF-8 every byte after the first of a code point has the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int Glyphs(std::string_view s) {
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// The byte after the code point that starts at `i`.
std::size_t NextGlyph(std::string_view s, std::size_t i) {
    // The first step is unconditional, so a caller's loop moves on whatever byte it stands at.
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
    return i;
}

using Line = FixedMetricsTextMeasurer::Line;

// Greedy word wrap of one paragraph (no line breaks inside) into lines of at most `maxGlyphs`.
void WrapParagraph(std::string_view text, std::size_t begin, std::size_t end, int maxGlyphs,
                   std::vector<Line>& out) {
    std::size_t lineStart = begin;
    while (true) {
        const std::string_view rest = text.substr(lineStart, end - lineStart);
        if (Glyphs(rest) <= maxGlyphs) {
            out.push_back({lineStart, end, Glyphs(rest)});
            return;
        }
        // The last space whose preceding text fits; a line never starts with the break's space.
        std::size_t breakAt = std::string_view::npos;
        int glyphs = 0;
        // The <= lets the scan see a space just after the last glyph that fits. With "aaa bbb ccc"
        // and 7 glyphs, the space at byte 7 is accepted and the first line is "aaa bbb".
        for (std::size_t i = lineStart; i < end && glyphs <= maxGlyphs;
             i = NextGlyph(text, i), ++glyphs) {
            // A space at the very start of the line is passed over, as breaking there would give
            // an empty line.
            if (text[i] == ' ' && i > lineStart) breakAt = i;
        }
        if (breakAt != std::string_view::npos) {
            out.push_back(
                {lineStart, breakAt, Glyphs(text.substr(lineStart, breakAt - lineStart))});
            lineStart = breakAt + 1;
        } else {
            // One word wider than the line: break inside it (at least one character a line).
            std::size_t i = lineStart;
            int taken = 0;
            // With maxGlyphs 0, for a width narrower than one glyph, `taken == 0` still takes one
            // character; without it the outer loop would never end.
            while (i < end && (taken < maxGlyphs || taken == 0)) {
                i = NextGlyph(text, i);
                ++taken;
            }
            out.push_back({lineStart, i, taken});
            lineStart = i;
        }
        // Reached when the break used up the paragraph: "abc " at 3 glyphs gives one line, with no
        // empty one after it.
        if (lineStart >= end) return;
    }
}

}  // namespace

std::vector<Line> FixedMetricsTextMeasurer::Lines(const TextStyle& style, std::string_view text,
                                                  float width) {
    const float advance = Advance * style.fontSize;
    const bool wraps = style.wrap && width > 0 && advance > 0;
    // Rounds down to whole glyphs: at font size 10 a glyph is 6 wide, so a width of 50 holds 8.
    const int maxGlyphs = wraps ? static_cast<int>(std::floor(width / advance)) : 0;
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        if (wraps && begin < end) {
            WrapParagraph(text, begin, end, maxGlyphs, lines);
        } else {
            lines.push_back({begin, end, Glyphs(text.substr(begin, end - begin))});
        }
        // Only the end of the text stops the loop, so an empty text gives one empty line and "a\n"
        // gives two lines.
        if (end == text.size()) break;
        begin = end + 1;
    }
    return lines;
}

TextExtent FixedMetricsTextMeasurer::Measure(const TextStyle& style, std::string_view text,
                                             float width) {
    const std::vector<Line> lines = Lines(style, text, width);
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.glyphs);
    const auto count = static_cast<int>(lines.size());
    // The width is that of the widest line, not the wrap width: "aaa bbb ccc" at size 10 in 50
    // units measures 42 by 24, in two lines.
    return {static_cast<float>(widest) * Advance * style.fontSize,
            static_cast<float>(count) * LineHeight * style.fontSize, count};
}

int FixedMetricsTextMeasurer::IndexAt(const TextStyle& style, std::string_view text, float width,
                                      float x, float y) {
    const float advance = Advance * style.fontSize;
    const float lineHeight = LineHeight * style.fontSize;
    // A negative y has to be turned away before the cast to an unsigned row, and a zero font size
    // before the divisions.
    if (y < 0 || advance <= 0) return -1;
    const std::vector<Line> lines = Lines(style, text, width);
    const auto row = static_cast<std::size_t>(y / lineHeight);
    if (row >= lines.size()) return -1;
    const Line& line = lines[row];
    const float lineWidth = static_cast<float>(line.glyphs) * advance;
    // Lines align within the wrap width; a text that does not wrap aligns within its widest line.
    float box = width;
    if (!(style.wrap && width > 0)) {
        int widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.glyphs);
        box = static_cast<float>(widest) * advance;
    }
    float left = 0;
    if (style.alignment == TextAlign::Center) left = (box - lineWidth) / 2;
    if (style.alignment == TextAlign::Right) left = box - lineWidth;
    // The margins beside an aligned line count as a miss, and the right edge is exclusive.
    if (x < left || x >= left + lineWidth) return -1;
    // In that example, centred, "ccc" is 18 wide and starts at 16, so x = 30 falls in column 2,
    // which is byte 10 of the text.
    const auto column = static_cast<int>((x - left) / advance);
    std::size_t i = line.start;
    for (int c = 0; c < column; ++c) i = NextGlyph(text, i);
    return static_cast<int>(i);
}

FixedMetricsTextMeasurer& FixedMetricsTextMeasurer::Shared() {
    static FixedMetricsTextMeasurer measurer;
    return measurer;
}

}  // namespace Platform

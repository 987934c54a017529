#pragma once
// Measures laid-out text for the labels: how large a text is at a width, how many lines it takes,
// and which character lies under a point. Drawing is not its job (the renderer draws with the
// same font the measurer measures with, so both agree).
//
// Units are the caller's (canvas units); `fontSize` is the font's height in those units. A text
// wraps at word boundaries (inside a word only when one word is wider than the line) when `wrap`
// is set and `width` is greater than 0; otherwise it takes one line per line break. Main thread
// only.
#include <string_view>

namespace Platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float fontSize = 36;
    TextAlign alignment = TextAlign::Left;
    bool wrap = true;
};

struct TextExtent {
    float width = 0;   // of the widest line
    float height = 0;  // of all lines
    int lines = 1;     // an empty text still takes one line
};

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual TextExtent Measure(const TextStyle& style, std::string_view text, float width) = 0;
    // The byte index into `text` of the character under (x, y), measured from the top left of a
    // box `width` wide in which the text is laid out from its top; -1 when no character lies there.
    virtual int IndexAt(const TextStyle& style, std::string_view text, float width, float x,
                        float y) = 0;
};

}  // namespace Platform

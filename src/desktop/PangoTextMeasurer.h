#pragma once
// Text measuring through Pango, in the font the desktop renderer draws labels with (DejaVu Sans,
// found by fontconfig), so measured and drawn text agree.
#include "platform/ITextMeasurer.h"

namespace Desktop {

class PangoTextMeasurer : public Platform::ITextMeasurer {
public:
    Platform::TextExtent Measure(const Platform::TextStyle& style, std::string_view text,
                                 float width) override;
    int IndexAt(const Platform::TextStyle& style, std::string_view text, float width, float x,
                float y) override;
};

}  // namespace Desktop

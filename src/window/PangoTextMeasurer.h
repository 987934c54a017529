#pragma once
// Text measuring through Pango, in the font the desktop renderer draws labels with (DejaVu Sans,
// found by fontconfig), so measured and drawn text agree.
//
// A font scale other than 1 measures every text as a phone whose text size setting is raised
// (Android scales text up to 2x): each font size is multiplied by it before measuring, while boxes
// keep their size. The layout check measures so; what the window draws uses scale 1.
#include "platform/ITextMeasurer.h"

namespace Window {

class PangoTextMeasurer : public Platform::ITextMeasurer {
public:
    explicit PangoTextMeasurer(float fontScale = 1) : _fontScale(fontScale) {}

    Platform::TextExtent Measure(const Platform::TextStyle& style, std::string_view text,
                                 float width) override;
    int IndexAt(const Platform::TextStyle& style, std::string_view text, float width, float x,
                float y) override;

private:
    float _fontScale;
};

}  // namespace Window

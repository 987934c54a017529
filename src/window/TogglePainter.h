#pragma once
// Draws a Toggle's state as a switch at the right end of its rectangle: a green track with the
// knob on the right when on, a grey one with the knob on the left when off, at half alpha while
// not interactable. A toggle whose Image has a sprite shows its state through that sprite (the
// components beside it swap it), so it gets no switch.
#include <cairo.h>

#include "engine/GameObject.h"
#include "window/CanvasFrame.h"

namespace Window {

class TogglePainter {
public:
    static constexpr Engine::Color OnTrack{0.26f, 0.63f, 0.28f, 1};
    static constexpr Engine::Color OffTrack{0.37f, 0.42f, 0.47f, 1};

    // Draws the switch of the object's Toggle when it has one and no sprite stands for it.
    static void Draw(const Engine::GameObject& object, const PixelBox& box, cairo_t* cr,
                     double alpha);
    // The track of the switch inside a toggle's box.
    static PixelBox Track(const PixelBox& box);
};

}  // namespace Window

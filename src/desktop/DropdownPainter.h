#pragma once
// Draws a Dropdown's state over its background: the selected option's text at the left and a
// caret at the right. The text takes the font size and colour of a Text on the same object when
// there is one (and stays off when that Text shows a text of its own); the options have no list
// on screen, since the widget keeps no open state.
#include <cairo.h>

#include "desktop/CanvasFrame.h"
#include "engine/GameObject.h"

namespace Desktop {

class DropdownPainter {
public:
    static void Draw(const Engine::GameObject& object, const PixelBox& box, cairo_t* cr, const CanvasFrame& frame,
                     double alpha);
};

}  // namespace Desktop

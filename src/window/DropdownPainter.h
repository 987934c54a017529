#pragma once
// Draws a Dropdown's state over its background: the selected option's text in its CaptionRect and a
// caret at the right. The text takes the font size and colour of a Text on the same object when
// there is one (and stays off when that Text shows a text of its own).
//
// DrawList draws the open list of an expanded Dropdown: one opaque row per option at the
// dropdown's OptionRect (its text in OptionTextRect), in RowFill, the selected one in SelectedFill
// with a bar at its left edge, each with its option's text in the same size and colour as the
// value. The renderer calls it over the whole tree, so that the list covers whatever lies below the
// dropdown.
#include <cairo.h>

#include "engine/GameObject.h"
#include "window/CanvasFrame.h"

namespace Engine {
class Dropdown;
}

namespace Window {

class TextLayoutCache;

class DropdownPainter {
public:
    static constexpr Engine::Color RowFill{0.13f, 0.17f, 0.22f, 1};
    static constexpr Engine::Color SelectedFill{0.20f, 0.36f, 0.56f, 1};

    static void Draw(const Engine::GameObject& object, const PixelBox& box, cairo_t* cr,
                     const CanvasFrame& frame, double alpha, TextLayoutCache* texts = nullptr);
    static void DrawList(const Engine::Dropdown& dropdown, cairo_t* cr, const CanvasFrame& frame,
                         double alpha, TextLayoutCache* texts = nullptr);
};

}  // namespace Window

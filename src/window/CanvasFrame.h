#pragma once
// Where the canvas lies in a drawing target: scaled uniformly to fit, centred, y flipped (canvas
// y grows upwards, pixels' downwards). Every painter maps canvas units to pixels through it.
#include <algorithm>

#include "engine/Vector2.h"

namespace Window {

struct PixelBox {
    double x = 0;  // left
    double y = 0;  // top
    double w = 0;
    double h = 0;
};

class CanvasFrame {
public:
    CanvasFrame(Engine::Vector2 canvas, int width, int height)
        : _canvas(canvas), _width(width), _height(height) {
        _scale = canvas.x > 0 && canvas.y > 0 ? std::min(width / static_cast<double>(canvas.x),
                                                         height / static_cast<double>(canvas.y))
                                              : 1;
        _offsetX = (width - canvas.x * _scale) / 2;
        _offsetY = (height - canvas.y * _scale) / 2;
    }

    // Pixels per canvas unit.
    double Scale() const { return _scale; }
    Engine::Vector2 Canvas() const { return _canvas; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    double X(double x) const { return _offsetX + x * _scale; }
    double Y(double y) const { return _offsetY + (_canvas.y - y) * _scale; }
    PixelBox Box(const Engine::Rect& r) const {
        return {X(r.x), Y(r.y + r.height), r.width * _scale, r.height * _scale};
    }
    // The whole canvas in pixels.
    PixelBox CanvasBox() const { return Box({0, 0, _canvas.x, _canvas.y}); }
    // A point of the target (pixels) in canvas units.
    Engine::Vector2 ToCanvas(double px, double py) const {
        return {static_cast<float>((px - _offsetX) / _scale),
                static_cast<float>(_canvas.y - (py - _offsetY) / _scale)};
    }

private:
    Engine::Vector2 _canvas;
    int _width;
    int _height;
    double _scale = 1;
    double _offsetX = 0;
    double _offsetY = 0;
};

}  // namespace Window

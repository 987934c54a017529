/*
 * Small value types for points, areas and colours; their arithmetic returns new values and leaves
 * the operands unchanged.
 */
#pragma once
// A 2D vector and a rectangle in UI units (y grows upwards, as on the engine's canvas).
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies axis by axis: (2, 3) scaled by (4, 5) gives (8, 15).
    constexpr Vector2 Scale(Vector2 o) const { return {x * o.x, y * o.y}; }
    // Compares floats exactly, without a tolerance, so computed values that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vector2&) const = default;
    // An axis other than 0 reads y.
    float operator[](int axis) const { return axis == 0 ? x : y; }
    float& operator[](int axis) { return axis == 0 ? x : y; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Rect {
    float x = 0;  // left
    float y = 0;  // bottom
    float width = 0;
    float height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    // For x 10, y 20, width 100 and height 50 this is (60, 45).
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so two rectangles that share an edge both contain its
    // points; a negative width or height contains none.
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Color {
    // Each channel starts at 1, unlike the zero defaults above.
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace Engine

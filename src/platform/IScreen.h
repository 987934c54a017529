#pragma once
// The screen in pixels and its safe area: the part not covered by notches or system bars.
// Rectangles have their origin at the lower left of the screen.

namespace Platform {

struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const PixelRect&) const = default;
};

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual PixelRect SafeArea() const = 0;
    // Pixels per density-independent unit (dp): sizes of the ad SDKs' views and of touch targets
    // are given in dp.
    virtual float Density() const = 0;
};

}  // namespace Platform

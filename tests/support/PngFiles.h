#pragma once
// Reading real PNG files in tests, through Cairo (desktop tests only); writing them is SolidPng's.
#include <string>
#include <vector>

#include "support/SolidPng.h"

namespace TestSupport {

// The colour of one pixel of a PNG file as 0xRRGGBBAA (not premultiplied); (0, 0) is top left.
unsigned PngPixel(const std::string& path, int x, int y);
// A PNG file read once, for looking at many of its pixels.
class PngImage {
public:
    explicit PngImage(const std::string& path);  // throws std::runtime_error when unreadable
    int Width() const { return _width; }
    int Height() const { return _height; }
    // 0xRRGGBBAA, not premultiplied; throws std::out_of_range outside the image.
    unsigned Pixel(int x, int y) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<unsigned> _argb;  // premultiplied, as Cairo keeps it
};

// Width and height of a PNG file; {0, 0} when it cannot be read.
struct PngDimensions {
    int width = 0;
    int height = 0;
};
PngDimensions PngSizeOf(const std::string& path);

}  // namespace TestSupport

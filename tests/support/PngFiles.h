#pragma once
// Real PNG files for tests, written through Cairo: a solid colour of a given size.
#include <string>

namespace TestSupport {

void WriteSolidPng(const std::string& path, int width, int height, unsigned rgba);

// The colour of one pixel of a PNG file as 0xRRGGBBAA (not premultiplied); (0, 0) is top left.
unsigned PngPixel(const std::string& path, int x, int y);
// Width and height of a PNG file; {0, 0} when it cannot be read.
struct PngDimensions {
    int width = 0;
    int height = 0;
};
PngDimensions PngSizeOf(const std::string& path);

}  // namespace TestSupport

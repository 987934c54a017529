#pragma once
// Real PNG files for tests of any layer, written with zlib: one solid colour of a given size.
#include <string>

namespace TestSupport {

// rgba is 0xRRGGBBAA; throws std::runtime_error when the file cannot be written.
void WriteSolidPng(const std::string& path, int width, int height, unsigned rgba);

}  // namespace TestSupport

#pragma once
// The pixel size of a PNG file, read from its header, so that the loader can check an image asset
// and size its sprite without decoding it (the renderer decodes it when it draws).
#include <string>

namespace SceneFile {

struct PngSize {
    int width = 0;
    int height = 0;
};

// Throws ValueError when the file cannot be read or is not a PNG image.
PngSize ReadPngSize(const std::string& path);

}  // namespace SceneFile

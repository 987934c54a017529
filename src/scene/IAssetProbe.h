#pragma once
// What the loader asks of asset files beyond their place in the assets folder: that an image
// decodes and that a sound opens, so that a broken file is a load problem and not a blank picture
// or a silent tap later. The desktop answers with the libraries that draw and play them
// (desktop/DesktopAssetProbe.h); without a probe, images are checked by their PNG header only.
#include <string>

namespace SceneFile {

class IAssetProbe {
public:
    virtual ~IAssetProbe() = default;
    // Each throws (any std::exception) with the reason when the file cannot be used.
    virtual void CheckImage(const std::string& path) const = 0;
    virtual void CheckSound(const std::string& path) const = 0;
};

}  // namespace SceneFile

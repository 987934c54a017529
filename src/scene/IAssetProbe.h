#pragma once
// What the loader asks of asset files beyond their place in the assets folder: that an image
// decodes, that a sound opens and that a packaged add-on is one, so that a broken file is a load
// problem and not a blank picture, a silent tap or a failed install later. The desktop answers
// with the libraries that draw, play and unpack them (desktop/DesktopAssetProbe.h); without a
// probe, images are checked by their PNG header only and a packaged add-on by its presence.
#include <string>

namespace SceneFile {

class IAssetProbe {
public:
    virtual ~IAssetProbe() = default;
    // Each throws (any std::exception) with the reason when the file cannot be used.
    virtual void CheckImage(const std::string& path) const = 0;
    virtual void CheckSound(const std::string& path) const = 0;
    // The file holds an add-on of the kind its name says (.mcaddon, .mcpack, ...), as an install
    // checks it (addon_load/AddonFileCheck.h).
    virtual void CheckAddon(const std::string& path) const = 0;
};

}  // namespace SceneFile

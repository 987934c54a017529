#pragma once
// The scene loader's check of asset files on the desktop: an image decodes with Cairo (as the
// renderer will draw it), a sound opens with SDL (as the audio will play it) and a packaged
// add-on passes the install's own check with libzip (as the loader will copy it). Needs no window
// and no sound device.
//
// An image is first held to what a phone takes, from its header alone and before any decoding
// (sides at most SceneFile::MaxImageSide, see scene/SceneAssets.h), so a huge picture costs no
// memory here either. A PNG file that ends before its end chunk is named as cut short (truncated)
// rather than with the decoder's word for it; a picture whose data is damaged says so.
#include "scene/IAssetProbe.h"

namespace Window {

class DesktopAssetProbe : public SceneFile::IAssetProbe {
public:
    void CheckImage(const std::string& path) const override;
    void CheckSound(const std::string& path) const override;
    void CheckAddon(const std::string& path) const override;
};

}  // namespace Window

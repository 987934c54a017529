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
//
// Given a DecodedPictures, the probe keeps there each picture it decoded, for the renderer to draw
// without decoding the file again (a load that a window will draw); without one (--check, a
// reload's trial load) the decoding is dropped.
#include "scene/IAssetProbe.h"

namespace Window {

class DecodedPictures;

class DesktopAssetProbe : public SceneFile::IAssetProbe {
public:
    explicit DesktopAssetProbe(DecodedPictures* keep = nullptr) : _keep(keep) {}
    void CheckImage(const std::string& path) const override;
    void CheckSound(const std::string& path) const override;
    void CheckAddon(const std::string& path) const override;

private:
    DecodedPictures* _keep;
};

}  // namespace Window

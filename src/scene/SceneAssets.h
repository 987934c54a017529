#pragma once
// The asset table of one scene file: images, sounds, curves and localized lists by name, read
// from the file's "assets" record with the files inside the assets folder.
#include <map>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Sprite.h"
#include "language/records/LocalizedString.h"
#include "scene/IAssetProbe.h"
#include "scene/SceneNode.h"

namespace SceneFile {

class SceneProblems;

// The pixel size of a PNG file, read from its header, so that the loader can check an image asset
// and size its sprite without decoding it (the renderer decodes it when it draws).
struct PngSize {
    int width = 0;
    int height = 0;
};

// Throws ValueError when the file cannot be read or is not a PNG image.
PngSize ReadPngSize(const std::string& path);

// The longest side a picture of a scene may have, in pixels. 4096 is the largest texture that many
// phones' GPUs take (a larger one is not drawn at all there), and a picture takes 4 bytes a pixel
// once decoded: 64 MB at 4096 x 4096, 1 GB at 16384 x 16384, which a phone cannot spare.
inline constexpr int MaxImageSide = 4096;

// Throws ValueError, stating the bound, when a picture of `size` is too large for a phone. Checked
// on the header's size, before anything decodes the picture.
void CheckImageSize(PngSize size);

class SceneAssets {
public:
    // `probe` (may be nullptr) decodes each image and opens each sound.
    explicit SceneAssets(std::string assetsDir, const IAssetProbe* probe = nullptr)
        : _assetsDir(std::move(assetsDir)), _probe(probe) {}

    // Reads the "assets" record; each bad entry is a problem at field "assets.images.logo" and
    // the like, and stays in the table as a stand-in so that fields naming it add no problem of
    // their own (the load fails anyway).
    void Read(const SceneNode& assets, SceneProblems& problems);

    // Each throws ValueError naming the missing asset.
    Engine::SpritePtr Image(const std::string& name) const;
    const std::string& Sound(const std::string& name) const;
    const Engine::AnimationCurve& Curve(const std::string& name) const;
    const std::vector<Language::LocalizedString>& Localized(const std::string& name) const;

    // The absolute path of a file inside the assets folder; throws ValueError for a path that
    // leaves the folder or a file that does not exist.
    std::string FilePath(const std::string& relative) const;
    // The same for an add-on packaged with the app, which the loader copies from the assets
    // folder: also a ValueError when the probe finds the file is no add-on of its kind.
    std::string AddonFilePath(const std::string& relative) const;

private:
    std::string _assetsDir;
    const IAssetProbe* _probe;
    std::map<std::string, Engine::SpritePtr> _images;
    std::map<std::string, std::string> _sounds;
    std::map<std::string, Engine::AnimationCurve> _curves;
    std::map<std::string, std::vector<Language::LocalizedString>> _localized;
};

}  // namespace SceneFile

#include "scene/SceneAssets.h"

#include <filesystem>

#include "scene/FieldReader.h"
#include "scene/PngSize.h"
#include "scene/ValueError.h"

namespace SceneFile {

namespace fs = std::filesystem;

namespace {

bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Runs read(name, value) for each member of a named table, with errors placed at ".table.name".
template <class Read>
void ForEachEntry(const SceneNode& assets, const std::string& table, Read read) {
    const SceneNode* entries = assets.Member(table);
    if (!entries) return;
    if (!entries->IsObject()) throw ValueError("expected a record of assets by name, found " + entries->Describe(), "." + table);
    for (const std::string& name : entries->Keys()) {
        try {
            read(name, *entries->Member(name));
        } catch (const ValueError& e) {
            throw e.Within("." + table + "." + name);
        }
    }
}

template <class Map>
const typename Map::mapped_type& Lookup(const Map& map, const std::string& name, const char* kind) {
    auto it = map.find(name);
    if (it == map.end()) throw ValueError(std::string("no ") + kind + " asset \"" + name + "\"");
    return it->second;
}

}  // namespace

std::string SceneAssets::FilePath(const std::string& relative) const {
    const fs::path given(relative);
    if (relative.empty() || given.is_absolute()) {
        throw ValueError("asset file \"" + relative + "\" must be a path inside the assets folder");
    }
    const fs::path folder = fs::path(_assetsDir).lexically_normal();
    const fs::path path = (folder / given).lexically_normal();
    if (!Inside(path, folder)) throw ValueError("asset file \"" + relative + "\" lies outside the assets folder");
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        throw ValueError("asset file \"" + relative + "\" not found in " + folder.string());
    }
    // A link inside the folder may point anywhere; only targets inside count.
    const fs::path real = fs::canonical(path, error);
    const fs::path realFolder = fs::canonical(folder, error);
    if (error || !Inside(real, realFolder)) {
        throw ValueError("asset file \"" + relative + "\" lies outside the assets folder");
    }
    return real.string();
}

void SceneAssets::Read(const SceneNode& assets) {
    if (!assets.IsObject()) throw ValueError("expected a record, found " + assets.Describe());
    CheckMembers(assets, {"images", "sounds", "curves", "localized"});
    ForEachEntry(assets, "images", [&](const std::string& name, const SceneNode& value) {
        const std::string path = FilePath(ReadString(value));
        const PngSize size = ReadPngSize(path);
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = name;
        sprite->path = path;
        sprite->width = size.width;
        sprite->height = size.height;
        _images[name] = std::move(sprite);
    });
    ForEachEntry(assets, "sounds",
                 [&](const std::string& name, const SceneNode& value) { _sounds[name] = FilePath(ReadString(value)); });
    ForEachEntry(assets, "curves",
                 [&](const std::string& name, const SceneNode& value) { _curves[name] = ReadCurveKeys(value); });
    ForEachEntry(assets, "localized", [&](const std::string& name, const SceneNode& value) {
        _localized[name] = ReadLocalizedStringList(value);
    });
}

Engine::SpritePtr SceneAssets::Image(const std::string& name) const { return Lookup(_images, name, "image"); }
const std::string& SceneAssets::Sound(const std::string& name) const { return Lookup(_sounds, name, "sound"); }
const Engine::AnimationCurve& SceneAssets::Curve(const std::string& name) const {
    return Lookup(_curves, name, "curve");
}
const std::vector<Language::LocalizedString>& SceneAssets::Localized(const std::string& name) const {
    return Lookup(_localized, name, "localized");
}

}  // namespace SceneFile

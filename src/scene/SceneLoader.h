#pragma once
// Loads a scene directory: SCENE_DIR/scene.json (the object tree, components, wiring, templates
// and the asset table) with its files under SCENE_DIR/assets. The format is described in
// docs/scene-format.md.
//
// Contract:
// - Loading either returns a complete scene or throws SceneLoadError listing every problem of the
//   file, each with its place (line, column, JSON pointer), the object path and the field;
//   nothing of a failed load remains or runs. A scene directory's problems name its files by
//   their paths inside it ("scene.json", "strings/pt.json"). The app's start and `addon-app
//   --check` both load this way, so they refuse a scene with the same messages.
// - Lists and records nest at most MaxJsonDepth deep (JsonDocument.h).
// - No component hook runs during loading: the scene is returned not yet created; its first frame
//   (or Scene::Create) runs the creation hooks.
// - Fields are filled after the whole tree and all templates exist, so references may point
//   forwards; within an object they are filled in file order.
// - Asset files are looked up inside the assets folder only: an absolute path, a path that climbs
//   out with "..", or a link that leads outside is refused.
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "scene/IAssetProbe.h"
#include "scene/TypeRegistry.h"

namespace Engine {
class DelayTimer;
}
namespace Platform {
struct Services;
}

namespace SceneFile {

class SceneLoader {
public:
    static constexpr const char* SceneFileName = "scene.json";
    static constexpr const char* AssetsFolderName = "assets";
    // The members a scene file's record may have; "$schema" names the file's JSON Schema for
    // editors and is not read.
    static const std::vector<std::string>& TopLevelMembers();
    // The text of the scene file of sceneDir; a SceneLoadError when there is none to read.
    static std::string ReadSceneFile(const std::string& sceneDir);

    // `probe` decodes images and opens sounds of the asset table (nullptr: PNG headers only).
    explicit SceneLoader(const TypeRegistry& types, const IAssetProbe* probe = nullptr)
        : _types(types), _probe(probe) {}

    // The scene is given `timer` (Engine::Scene's constructor; nullptr: it makes its own).
    std::unique_ptr<Engine::Scene> LoadDirectory(const std::string& sceneDir,
                                                 Platform::Services* services,
                                                 Engine::DelayTimer* timer = nullptr) const;
    // The same from a scene text; `fileName` is what errors name. Its strings files are looked up
    // in the folder that holds `assetsDir`, as beside a scene directory's assets.
    std::unique_ptr<Engine::Scene> LoadText(const std::string& text, const std::string& fileName,
                                            const std::string& assetsDir,
                                            Platform::Services* services,
                                            Engine::DelayTimer* timer = nullptr) const;

private:
    const TypeRegistry& _types;
    const IAssetProbe* _probe;
};

}  // namespace SceneFile

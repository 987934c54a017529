#pragma once
// A scene directory in a temp dir for loader tests: the scene text, image files in its assets
// folder, and loading through a registry of the app's types plus a probe type that counts its
// hooks (to see that nothing of a failed load runs).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "scene/SceneLoader.h"
#include "scene/TypeRegistry.h"
#include "support/Files.h"
#include "support/SolidPng.h"
#include "support/TempDir.h"

namespace SceneTests {

// Counts creation hooks of every probe, and holds a few fields of each readable kind.
class Probe : public Engine::ComponentOf<Probe> {
public:
    static inline int created = 0;
    int number = 0;
    float ratio = 0;
    std::string label;
    Engine::GameObject* other = nullptr;
    Engine::Image* image = nullptr;
    std::vector<int> list;
    Engine::AnimationCurve curve;
    Engine::SceneEvent<int> OnNumber;

    void ListReferences(Engine::References& refs) override { refs(other, image, OnNumber); }

protected:
    void OnCreate() override { ++created; }
};

const SceneFile::TypeRegistry& TestTypes();

class SceneDir {
public:
    SceneDir() { std::filesystem::create_directories(Assets()); }
    std::filesystem::path Dir() const { return _dir.Path(); }
    std::filesystem::path Assets() const { return _dir.Path() / "assets"; }
    void WriteScene(const std::string& text) const {
        TestSupport::WriteFile((Dir() / "scene.json").string(), text);
    }
    void WritePng(const std::string& relative, int w = 4, int h = 2,
                  unsigned rgba = 0xff0000ff) const {
        std::filesystem::create_directories((Assets() / relative).parent_path());
        TestSupport::WriteSolidPng((Assets() / relative).string(), w, h, rgba);
    }
    std::unique_ptr<Engine::Scene> Load(const std::string& text) const {
        WriteScene(text);
        return SceneFile::SceneLoader(TestTypes()).LoadDirectory(Dir().string(), nullptr);
    }

private:
    TestSupport::TempDir _dir;
};

}  // namespace SceneTests

#include "support/TestWorld.h"

#include <filesystem>

#include "scene/SceneLoader.h"
#include "support/SolidPng.h"
#include "system/AllTypes.h"

namespace TestSupport {

TestWorld::TestWorld(Options options)
    : _ownPlatform(std::make_unique<TestPlatform>(options.http, std::move(options.curl))),
      platform(*_ownPlatform),
      services(MakeServices(options)) {}

TestWorld::TestWorld(TestPlatform& kept, Options options)
    : platform(kept), services(MakeServices(options)) {}

Platform::Services TestWorld::MakeServices(const Options& options) {
    if (!options.dataDir.empty()) {
        files = std::make_unique<Platform::DesktopFileSystem>(Platform::DesktopFileSystem::Options{
            options.dataDir, platform.files.StreamingAssetsPath(), platform.files.DeviceRoot()});
    }
    TestPlatform::Replaced replaced = options.replaced;
    if (files) replaced.files = files.get();
    return platform.Services(replaced);
}

std::unique_ptr<Engine::Scene> TestWorld::Attach(std::unique_ptr<Engine::Scene> scene) {
    // The ad SDK's callbacks come in on the scene's main thread, as the app's runners post them.
    admob.SetMainThreadPoster(
        [s = scene.get()](std::function<void()> a) { s->Executor().Post(std::move(a)); });
    return scene;
}

std::unique_ptr<Engine::Scene> TestWorld::NewScene(Engine::Vector2 canvasSize) {
    return Attach(std::make_unique<Engine::Scene>(&services, canvasSize));
}

std::unique_ptr<Engine::Scene> TestWorld::Load(const std::string& sceneText) {
    return Attach(
        SceneFile::SceneLoader(SceneFile::BuiltInTypes())
            .LoadText(sceneText, "test.json", platform.files.StreamingAssetsPath(), &services));
}

std::unique_ptr<Engine::Scene> TestWorld::LoadDirectory(const std::string& sceneDir) {
    return Attach(
        SceneFile::SceneLoader(SceneFile::BuiltInTypes()).LoadDirectory(sceneDir, &services));
}

void TestWorld::WriteAsset(const std::string& relative, const std::string& content) {
    platform.WriteAsset(relative, content);
}

void TestWorld::WritePng(const std::string& relative, int width, int height, unsigned rgba) {
    const std::string path = platform.WriteAsset(relative, "");
    WriteSolidPng(path, width, height, rgba);
}

}  // namespace TestSupport

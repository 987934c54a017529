#include "support/TestWorld.h"

#include <filesystem>

#include "scene/SceneLoader.h"
#include "support/SolidPng.h"
#include "system/AllTypes.h"

namespace TestSupport {

TestWorld::TestWorld(Options options)
    : _ownPlatform(std::make_unique<TestPlatform>(options.http, std::move(options.curl))),
      platform(*_ownPlatform),
      services(MakeServices(options)),
      timer(options.timer ? *options.timer : platform.timer) {}

TestWorld::TestWorld(TestPlatform& kept, Options options)
    : platform(kept),
      services(MakeServices(options)),
      timer(options.timer ? *options.timer : platform.timer) {}

Platform::Services TestWorld::MakeServices(const Options& options) {
    if (!options.dataDir.empty()) {
        files = std::make_unique<Platform::DesktopFileSystem>(Platform::DesktopFileSystem::Options{
            options.dataDir, platform.files.StreamingAssetsPath(), platform.files.DeviceRoot()});
    }
    TestPlatform::Replaced replaced = options.replaced;
    if (files) replaced.files = files.get();
    return platform.Services(replaced);
}

std::unique_ptr<Engine::Scene> TestWorld::NewScene(Engine::Vector2 canvasSize) {
    return std::make_unique<Engine::Scene>(&services, canvasSize, &timer);
}

std::unique_ptr<Engine::Scene> TestWorld::Load(const std::string& sceneText) {
    return SceneFile::SceneLoader(SceneFile::BuiltInTypes())
        .LoadText(sceneText, "test.json", platform.files.StreamingAssetsPath(), &services, &timer);
}

std::unique_ptr<Engine::Scene> TestWorld::LoadDirectory(const std::string& sceneDir) {
    return SceneFile::SceneLoader(SceneFile::BuiltInTypes())
        .LoadDirectory(sceneDir, &services, &timer);
}

void TestWorld::WriteAsset(const std::string& relative, const std::string& content) {
    platform.WriteAsset(relative, content);
}

void TestWorld::WritePng(const std::string& relative, int width, int height, unsigned rgba) {
    // The empty asset is written to get its full path; WriteSolidPng then overwrites it.
    const std::string path = platform.WriteAsset(relative, "");
    WriteSolidPng(path, width, height, rgba);
}

}  // namespace TestSupport

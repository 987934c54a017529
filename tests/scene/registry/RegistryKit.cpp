/*
 * Builds scenes from text or from a directory with the built-in types and hands them the services
 * of the test platform. Image and sound files go into a temporary assets folder, and have to be
 * written before a text scene that names them is loaded. After each load the fake AdMob SDK posts
 * its callbacks to that scene's executor. Loading creates nothing; the frames that follow do.
 */
#include "scene/registry/RegistryKit.h"

#include <filesystem>
#include <fstream>

#include "scene/SceneLoader.h"
#include "scene/registry/BuiltInTypes.h"
#include "support/Files.h"

namespace RegistryTests {

// Services is declared after the platform, the SDKs and the reader, so they exist when it is
// built.
RegistryKit::RegistryKit() : services(platform.Services({.admob = &admob, .unityAds = &unity, .json = &json})) {}

void RegistryKit::WritePng(const std::string& relative, int width, int height) const {
    // PNG stores numbers with the highest byte first: 16 becomes 00 00 00 10.
    auto big = [](unsigned v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    const std::string header = std::string("\x89PNG\r\n\x1a\n", 8) + big(13) + "IHDR" +
                               big(static_cast<unsigned>(width)) +
                               big(static_cast<unsigned>(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    WriteAsset(relative, header + std::string("\x08\x06\0\0\0", 5));
}

void RegistryKit::WriteAsset(const std::string& relative, const std::string& content) const {
    const auto path = _assets.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    TestSupport::WriteFile(path.string(), content);
}

std::unique_ptr<Engine::Scene> RegistryKit::Load(const std::string& sceneText) {
    auto scene = SceneFile::SceneLoader(SceneFile::BuiltInTypes())
                     .LoadText(sceneText, "test.json", _assets.Str(), &services);
    // The poster keeps a plain pointer, so callbacks may be posted only while the returned scene
    // lives.
    admob.SetMainThreadPoster(
        [s = scene.get()](std::function<void()> a) { s->Executor().Post(std::move(a)); });
    return scene;
}

std::unique_ptr<Engine::Scene> RegistryKit::LoadDirectory(const std::string& sceneDir) {
    auto scene =
        SceneFile::SceneLoader(SceneFile::BuiltInTypes()).LoadDirectory(sceneDir, &services);
    admob.SetMainThreadPoster(
        [s = scene.get()](std::function<void()> a) { s->Executor().Post(std::move(a)); });
    return scene;
}

void RegistryKit::Run(Engine::Scene& scene, int frames) const {
    for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 60);
}

}  // namespace RegistryTests

#pragma once
// The world a scene of the app's types runs in during a test: the test platform (FakePlatform),
// the scriptable ad SDKs and the real JSON reader in one Services, with the single-instance objects
// (language, mute, the two Java plugin wrappers) bound to them while the world lives. Scenes are
// loaded through the app's registry of types, or made empty to be built in code.
//
//   TestSupport::TestWorld world;
//   world.WritePng("images/shot.png", 16, 9);
//   auto scene = world.Load(R"({"assets": {...}, "objects": [...]})");  // not yet created
//   TestSupport::SceneDriver drive{*scene};
//   drive.Frames(2);                                                    // creation, start, frames
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Vector2.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopFileSystem.h"
#include "platform/desktop/JsonRecordReader.h"
#include "platform/fake/FakeAdmobSdk.h"
#include "platform/fake/FakeUnityAdsSdk.h"
#include "support/FakePlatform.h"

namespace TestSupport {

// Points the single-instance objects (language, mute, the two Java plugin wrappers) at these
// services, forgetting earlier instances; ForgetSingleInstances forgets them again.
void BindSingleInstances(Platform::Services& services);
void ForgetSingleInstances();

class TestWorld {
public:
    struct Options {
        FakePlatform::HttpKind http = FakePlatform::HttpKind::Fake;
        Platform::CurlHttpOptions curl = {};
        // Stand in for the platform's own in-memory store and scriptable review service.
        Platform::ISettingsStore* settings = nullptr;
        Platform::IReviewService* review = nullptr;
        // Where the app keeps its data, when not in the platform's temp directory.
        std::string dataDir = {};
    };

    TestWorld() : TestWorld(Options{}) {}
    explicit TestWorld(Options options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // An empty scene on these services, to be built in code.
    std::unique_ptr<Engine::Scene> NewScene(Engine::Vector2 canvasSize = {1080, 1920});
    // A scene file's text, its assets in the platform's packaged-assets folder.
    std::unique_ptr<Engine::Scene> Load(const std::string& sceneText);
    // A scene directory (scene.json and its assets folder).
    std::unique_ptr<Engine::Scene> LoadDirectory(const std::string& sceneDir);

    // A packaged asset at a path relative to the assets folder: any content, or a PNG picture of
    // one colour.
    void WriteAsset(const std::string& relative, const std::string& content);
    void WritePng(const std::string& relative, int width, int height, unsigned rgba = 0xff0000ff);

    // What the app has logged so far, line by line.
    std::vector<std::string> LogLines() const { return platform.log.Lines(); }

    FakePlatform platform;
    Platform::FakeAdmobSdk admob;
    Platform::FakeUnityAdsSdk unity;
    Platform::JsonRecordReader json;
    std::unique_ptr<Platform::DesktopFileSystem> files;  // only with Options::dataDir
    Platform::Services services;

private:
    Platform::Services MakeServices(const Options& options);
    std::unique_ptr<Engine::Scene> Attach(std::unique_ptr<Engine::Scene> scene);
};

}  // namespace TestSupport

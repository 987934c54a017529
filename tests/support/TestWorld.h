#pragma once
// The world a scene of the app's types runs in during a test: the test platform (TestPlatform,
// with the scriptable ad SDKs and the real JSON reader) in one Services, some of them replaced
// where a test says so. Scenes are loaded through the app's registry of types, or made empty to be
// built in code. Its scenes are given the platform's timer (or the one Options names) and so drain
// its executor, to which the scriptable AdMob SDK posts its callbacks.
//
//   TestSupport::TestWorld world;
//   world.WritePng("images/shot.png", 16, 9);
//   auto scene = world.Load(R"({"assets": {...}, "objects": [...]})");  // not yet created
//   TestSupport::SceneDriver drive{*scene};
//   drive.Frames(2);                                                    // creation, start, frames
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/Vector2.h"
#include "platform/Services.h"
#include "platform/posix/DesktopFileSystem.h"
#include "support/TestPlatform.h"

namespace TestSupport {

class TestWorld {
public:
    struct Options {
        TestPlatform::HttpKind http = TestPlatform::HttpKind::Fake;
        Platform::CurlHttpOptions curl = {};
        // Services in place of the platform's own (the files too, unless dataDir is given).
        TestPlatform::Replaced replaced = {};
        // Where the app keeps its data, when not in the platform's temp directory.
        std::string dataDir = {};
        // The timer the scenes are given, when not the platform's (SDKs built on a timer of their
        // own); whoever made it stops it before the scenes go.
        Engine::DelayTimer* timer = nullptr;
    };

    TestWorld() : TestWorld(Options{}) {}
    explicit TestWorld(Options options);
    // On a platform the test keeps beyond this world, as a restarted app meets what the one before
    // it left (its browser, its audio, its device); `options.http` and `options.curl` are the
    // platform's own then.
    TestWorld(TestPlatform& platform, Options options);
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

private:
    std::unique_ptr<TestPlatform> _ownPlatform;  // unless the test gave one

public:
    // Its log lines are platform.log.Lines(); what was installed, opened or stored is on the
    // platform's fakes and in its temp directory.
    TestPlatform& platform;
    // The platform's scriptable ad SDKs (used unless replaced).
    Platform::FakeAdmobSdk& admob = platform.admob;
    Platform::FakeUnityAdsSdk& unity = platform.unityAds;
    std::unique_ptr<Platform::DesktopFileSystem> files;  // only with Options::dataDir
    Platform::Services services;
    // The timer the scenes are given (Options::timer, else the platform's).
    Engine::DelayTimer& timer;

private:
    Platform::Services MakeServices(const Options& options);
};

}  // namespace TestSupport

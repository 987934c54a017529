#pragma once
// Scenes of the app's registered types, loaded through the real loader on the test platform with
// the scriptable ad SDKs; the single-instance objects (language, mute, the two Java plugin
// wrappers) are bound to it and
// forgotten again at the end.
//
//   RegistryKit kit;
//   kit.WritePng("shot.png", 16, 9);
//   auto scene = kit.Load(R"({"assets": {...}, "objects": [...]})");   // not yet created
//   kit.Run(*scene, 2);                                                // creation, start, frames
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "platform/Services.h"
#include "platform/desktop/JsonRecordReader.h"
#include "platform/fake/FakeAdmobSdk.h"
#include "platform/fake/FakeUnityAdsSdk.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace RegistryTests {

class RegistryKit {
public:
    RegistryKit();

    // A PNG header of the given size (all the loader reads of an image) under the assets folder.
    void WritePng(const std::string& relative, int width, int height) const;
    void WriteAsset(const std::string& relative, const std::string& content) const;

    std::unique_ptr<Engine::Scene> Load(const std::string& sceneText);
    // A scene directory (scene.json and its assets folder).
    std::unique_ptr<Engine::Scene> LoadDirectory(const std::string& sceneDir);
    // Runs `frames` frames of 1/60 s (the first one creates and starts the scene).
    void Run(Engine::Scene& scene, int frames) const;

    TestSupport::FakePlatform platform;
    Platform::FakeAdmobSdk admob;
    Platform::FakeUnityAdsSdk unity;
    Platform::JsonRecordReader json;
    Platform::Services services;

private:
    TestSupport::TempDir _assets;
};

}  // namespace RegistryTests

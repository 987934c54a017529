#pragma once
// A scene with one AddonLoader in the test world (scripted HTTP, recorded Java calls, a real file
// system in a temp dir); events and notices are recorded in order.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "addon_load/AddonLoader.h"
#include "engine/Scene.h"
#include "support/EventRecorder.h"
#include "support/FailureRecorder.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"

namespace AddonLoadTests {

// The names every loader test uses, brought in with `using namespace AddonLoadTests`.
using AddonLoad::AddonLoader;
using AddonLoad::AddonLoadResult;
using Language::LanguageId;
using Language::LocalizedString;
using TestSupport::EventRecorder;
using TestSupport::FailureRecorder;
using TestSupport::SceneDriver;
using TestSupport::TempDir;
using TestSupport::TestPlatform;
using TestSupport::TestWorld;

inline std::vector<LocalizedString> Notice(const std::string& key) {
    return {{LanguageId::English, key + "/en"}, {LanguageId::Portuguese, key + "/pt"}};
}

// An AddonLoader whose notices read "<kind>/<language>" (e.g. "connection/en").
inline AddonLoader& AddLoaderWithNotices(Engine::Scene& scene, const std::string& serverPath) {
    auto& object = scene.CreateObject("Loader");
    auto& loader = object.AddComponent<AddonLoader>();
    loader.mineNotInstallMessageBoxLocalizedStrings = Notice("notInstalled");
    loader.noAccsesMessageBoxLocalizedStrings = Notice("noAccess");
    loader.diskIsFullMessageBoxLocalizedStrings = Notice("diskFull");
    loader.connectionErrorMessageBoxLocalizedStrings = Notice("connection");
    loader.fileDeletedOrMovedMessageBoxLocalizedStrings = Notice("fileGone");
    loader.unknownErrorMessageBoxLocalizedStrings = Notice("unknown");
    loader.serverPath = serverPath;
    return loader;
}

class LoaderTest : public ::testing::Test {
protected:
    explicit LoaderTest(bool withProgress = true) : _withProgress(withProgress) {}

    void SetUp() override {
        loader = &AddLoaderWithNotices(scene, "https://example.test/addons");
        loader->OnModLoadStart.Add([this] { rec.Record("start"); });
        if (_withProgress) {
            loader->OnModProgressUpdate.Add(
                [this](float p) { rec.Record("progress " + Format(p)); });
        }
        loader->OnModLoadEnd.Add([this](AddonLoadResult r) {
            rec.Record(std::string("end ") + AddonLoad::ToString(r));
            // Notices shown by the loader's own handler come after this one; record them lazily.
        });
    }

    static std::string Format(float p) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.2f", p);
        return buf;
    }
    void Frame() { SceneDriver(scene).Frames(1); }
    // The texts shown as native notices so far.
    std::vector<std::string> Notices() const {
        std::vector<std::string> out;
        for (const auto& c : java.CallsOf("CallVoid")) out.push_back(c.args.at(0));
        return out;
    }
    std::string DataPath(const std::string& name) const {
        return (dir.Path() / "data" / name).string();
    }
    void InstallGame() { world.platform.InstallGame(); }

    TestWorld world;
    // The parts of the world these tests reach for most.
    TempDir& dir = world.platform.root;
    Platform::FakeHttpClient& http = world.platform.fakeHttp;
    Platform::DesktopFileSystem& files = world.platform.files;
    Platform::RecordingLog& log = world.platform.log;
    Platform::RecordingErrorReporter& reporter = world.platform.reporter;
    Platform::FakeJavaBridge& java = world.platform.java;
    Platform::FakeDevice& device = world.platform.device;
    Platform::Services& services = world.services;
    FailureRecorder unobserved;
    std::vector<std::string>& failures = unobserved.failures;
    std::unique_ptr<Engine::Scene> ownScene = world.NewScene();
    Engine::Scene& scene = *ownScene;
    AddonLoader* loader = nullptr;
    EventRecorder rec;

private:
    bool _withProgress;
};

}  // namespace AddonLoadTests

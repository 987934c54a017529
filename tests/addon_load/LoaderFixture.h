#pragma once
// A scene with one AddonLoader on fakes of the platform (scripted HTTP, recorded Java calls) and
// a real file system in a temp dir; events and notices are recorded in order.
#include <gtest/gtest.h>

#include <optional>

#include "addon_load/AddonLoader.h"
#include "addon_load/AndroidContentOpenerWrapper.h"
#include "addon_load/NativeMessageBoxShowerWrapper.h"
#include "engine/Scene.h"
#include "engine/UnobservedFailures.h"
#include "language/NowLanguage.h"
#include "platform/FixedMetricsTextMeasurer.h"
#include "platform/Services.h"
#include "platform/UnconfiguredServices.h"
#include "platform/desktop/DesktopFileSystem.h"
#include "platform/desktop/LibzipArchiveReader.h"
#include "platform/fake/FakeDevice.h"
#include "platform/fake/FakeHttpClient.h"
#include "platform/fake/FakeJavaBridge.h"
#include "platform/desktop/InMemorySettingsStore.h"
#include "platform/desktop/RecordingErrorReporter.h"
#include "platform/desktop/RecordingLog.h"
#include "support/EventRecorder.h"
#include "support/TempDir.h"

namespace TestSupport {

using AddonLoad::AddonLoader;
using AddonLoad::AddonLoadResult;
using Language::LanguageId;
using Language::LocalizedString;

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
        Engine::UnobservedFailures::SetHandler([this](std::exception_ptr e, std::string_view) {
            failures.push_back(Engine::UnobservedFailures::Describe(e));
        });
        loader = &AddLoaderWithNotices(scene, "https://example.test/addons");
        loader->OnModLoadStart.Add([this] { rec.Record("start"); });
        if (_withProgress) {
            loader->OnModProgressUpdate.Add([this](float p) { rec.Record("progress " + Format(p)); });
        }
        loader->OnModLoadEnd.Add([this](AddonLoadResult r) {
            rec.Record(std::string("end ") + AddonLoad::ToString(r));
            // Notices shown by the loader's own handler come after this one; record them lazily.
        });
    }
    void TearDown() override { Engine::UnobservedFailures::SetHandler({}); }

    static std::string Format(float p) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.2f", p);
        return buf;
    }
    void Frame() { scene.Frame(1.0f / 60); }
    // The texts shown as native notices so far.
    std::vector<std::string> Notices() const {
        std::vector<std::string> out;
        for (const auto& c : java.CallsOf("CallVoid")) out.push_back(c.args.at(0));
        return out;
    }
    std::string DataPath(const std::string& name) const { return (dir.Path() / "data" / name).string(); }
    void InstallGame() {
        std::filesystem::create_directories(dir.Path() / "device/storage/emulated/0/Android/data/com.mojang.minecraftpe");
        device.SetAppInstalled("com.mojang.minecraftpe", true);
    }

    TempDir dir;
    Platform::InMemorySettingsStore settings;
    Platform::FakeHttpClient http;
    Platform::DesktopFileSystem files{Platform::DesktopFileSystem::Options{
        (dir.Path() / "data").string(), (dir.Path() / "assets").string(), (dir.Path() / "device").string()}};
    Platform::RecordingLog log;
    Platform::RecordingErrorReporter reporter;
    Platform::FakeJavaBridge java;
    Platform::FakeDevice device{10};
    Platform::LibzipArchiveReader archives;
    Platform::Services services{.settings = settings,
                                .http = http,
                                .files = files,
                                .log = log,
                                .reporter = reporter,
                                .java = java,
                                .device = device,
                                .audio = Platform::Unconfigured::Audio(),
                                .review = Platform::Unconfigured::Review(),
                                .browser = Platform::Unconfigured::Browser(),
                                .appInfo = Platform::Unconfigured::AppInfo(),
                                .screen = Platform::Unconfigured::Screen(),
                                .admob = Platform::Unconfigured::AdmobSdk(),
                                .unityAds = Platform::Unconfigured::UnityAdsSdk(),
                                .json = Platform::Unconfigured::JsonReader(),
                                .text = Platform::FixedMetricsTextMeasurer::Shared(),
                                .archives = archives};
    Engine::Scene scene{&services};
    AddonLoader* loader = nullptr;
    EventRecorder rec;
    std::vector<std::string> failures;

private:
    bool _withProgress;
};

}  // namespace TestSupport

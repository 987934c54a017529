#pragma once
// Every platform service in a test-ready form, owned by one object, for tests of any area:
//
//   TestSupport::TestPlatform platform;            // FakeHttpClient
//   TestSupport::TestPlatform real(TestPlatform::HttpKind::Curl);  // real curl transfers
//   Platform::Services services = platform.Services();
//   Platform::Services onDisk = platform.Services({.settings = &sqliteStore});
//
// The file system is the real DesktopFileSystem over a fresh temp directory: data in <root>/data,
// packaged assets in <root>/assets, the Android device storage under <root>/device (so the game's
// directory exists only after InstallGame()). The rest are fakes: settings in memory, a recording
// log and error reporter, a recording Java bridge, a device with a settable language, audio and a
// browser that record, a scriptable review service, fixed app info, the default phone screen,
// scriptable ad SDKs, the real JSON reader and archive reader, and text in fixed metrics. The
// main-thread executor and delay timer come first, as in the app: the scriptable AdMob SDK posts
// to that executor, and scenes given the timer (TestWorld's) drain it.
#include <memory>
#include <string>

#include "engine/DelayTimer.h"
#include "engine/MainThreadExecutor.h"
#include "platform/Services.h"
#include "platform/linux/PhoneProfileScreen.h"
#include "platform/posix/ConfiguredAppInfo.h"
#include "platform/posix/CurlHttpClient.h"
#include "platform/posix/DesktopFileSystem.h"
#include "platform/posix/JsonRecordReader.h"
#include "platform/posix/LibzipArchiveReader.h"
#include "platform/standins/InMemorySettingsStore.h"
#include "platform/standins/RecordingBrowser.h"
#include "platform/standins/RecordingErrorReporter.h"
#include "platform/standins/RecordingLog.h"
#include "platform/testing/FakeAdmobSdk.h"
#include "platform/testing/FakeAudio.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakeJavaBridge.h"
#include "platform/testing/FakeReviewService.h"
#include "platform/testing/FakeUnityAdsSdk.h"
#include "support/TempDir.h"

namespace TestSupport {

struct TestPlatform {
    enum class HttpKind { Fake, Curl };
    static constexpr const char* kGamePackage = "com.mojang.minecraftpe";
    static constexpr const char* kGameDirectory =
        "/storage/emulated/0/Android/data/com.mojang.minecraftpe";

    explicit TestPlatform(HttpKind http = HttpKind::Fake,
                          Platform::CurlHttpOptions curlOptions = {});

    // Services to use in place of this platform's own (nullptr: its own).
    struct Replaced {
        Platform::ISettingsStore* settings = nullptr;
        Platform::IFileSystem* files = nullptr;
        Platform::IJavaBridge* java = nullptr;
        Platform::IDevice* device = nullptr;
        Platform::IAudio* audio = nullptr;
        Platform::IReviewService* review = nullptr;
        Platform::IAdmobSdk* admob = nullptr;
        Platform::IUnityAdsSdk* unityAds = nullptr;
        Platform::IJsonRecordReader* json = nullptr;
    };
    Platform::Services Services();
    Platform::Services Services(Replaced replaced);
    // The HTTP client in use: curlHttp when made with HttpKind::Curl, else fakeHttp.
    Platform::IHttpClient& Http();

    // A path inside the data directory.
    std::string DataPath(const std::string& name) const;
    // Writes a packaged asset and returns its absolute path.
    std::string WriteAsset(const std::string& name, const std::string& content);
    // Makes the game installed: its data directory on the mapped device storage, and the device's
    // answer for its package.
    void InstallGame();

    Engine::MainThreadExecutor mainThread;
    Engine::DelayTimer timer{mainThread};
    TempDir root;
    Platform::InMemorySettingsStore settings;
    Platform::FakeHttpClient fakeHttp;
    std::unique_ptr<Platform::CurlHttpClient> curlHttp;
    Platform::DesktopFileSystem files;
    Platform::RecordingLog log;
    Platform::RecordingErrorReporter reporter;
    Platform::FakeJavaBridge java;
    Platform::LibzipArchiveReader archives;
    Platform::FakeDevice device;
    Platform::FakeAudio audio;
    Platform::FakeReviewService review;
    Platform::RecordingBrowser browser;
    Platform::ConfiguredAppInfo appInfo{ADDON_APP_ID, "play.google.com"};
    Platform::PhoneProfileScreen screen;  // 1080 x 2340 with a 90 pixel notch
    Platform::FakeAdmobSdk admob{mainThread};
    Platform::FakeUnityAdsSdk unityAds{mainThread};
    Platform::JsonRecordReader json;
};

}  // namespace TestSupport

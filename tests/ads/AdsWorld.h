#pragma once
// A scene with the advertising components on the scriptable ad SDKs, the real JSON reader and the
// test platform. Build() makes AdSettings (and, unless told not to, AdsController) on their own
// objects and creates the scene; Configure runs first, to set the scene data.
//
//   AdsWorld world;
//   world.Build([](AdSettings& s) { s.interAdCoolDown = 0; });
//   world.controller->StartLoadingAds();
//   world.Frames(2);
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "ads/settings/AdSettings.h"
#include "engine/Scene.h"
#include "engine/UnobservedFailures.h"
#include "platform/Services.h"
#include "platform/desktop/JsonRecordReader.h"
#include "platform/fake/FakeAdmobSdk.h"
#include "platform/fake/FakeUnityAdsSdk.h"
#include "support/FakePlatform.h"

namespace TestSupport {

using AD::AdsResult;
using AD::Settings::AdSettings;

// Every failure that nobody awaited, as "<where>: <description>", while the recorder lives.
class FailureRecorder {
public:
    FailureRecorder() {
        Engine::UnobservedFailures::SetHandler([this](std::exception_ptr e, std::string_view where) {
            failures.push_back(std::string(where) + ": " + Engine::UnobservedFailures::Describe(e));
        });
    }
    ~FailureRecorder() { Engine::UnobservedFailures::SetHandler({}); }
    std::vector<std::string> failures;
};

// Outcomes that a result callback received, in order.
struct ResultLog {
    std::vector<AdsResult> results;
    AD::AdsResultAction Action() {
        return [this](AdsResult r) { results.push_back(r); };
    }
};

struct AdsWorld {
    explicit AdsWorld(FakePlatform::HttpKind http = FakePlatform::HttpKind::Fake,
                      Platform::ISettingsStore* store = nullptr)
        : platform(http), services(MakeServices(store)) {}
    // A world on other ad SDKs and JSON reader (the desktop's test-mode ones).
    AdsWorld(Platform::IAdmobSdk& admobSdk, Platform::IUnityAdsSdk& unitySdk, Platform::IJsonRecordReader& reader)
        : services(platform.Services({.admob = &admobSdk, .unityAds = &unitySdk, .json = &reader})) {}

    // beforeCreate runs after the components are made and before the scene is created.
    void Build(const std::function<void(AdSettings&)>& configure = {}, bool withController = true,
               const std::function<void()>& beforeCreate = {}) {
        scene = std::make_unique<Engine::Scene>(&services);
        admob.SetMainThreadPoster([s = scene.get()](std::function<void()> action) { s->Executor().Post(std::move(action)); });
        settings = &scene->CreateObject("AdSettings").AddComponent<AdSettings>();
        settings->gameId = "game-1";
        settings->defaultKeys = {"v0", "app0", "banner0", "inter0", "rewarded0", "native0"};
        if (configure) configure(*settings);
        if (withController) {
            controller = &scene->CreateObject("Ads").AddComponent<AD::AdsController>();
            controller->adSettings = settings;
        }
        if (beforeCreate) beforeCreate();
        scene->Create();
    }

    void Frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) scene->Frame(dt);
    }

    // Steps frames until the condition holds; false when it does not within the deadline (for
    // conditions that another thread makes true).
    bool FramesUntil(const std::function<bool()>& condition,
                     std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            scene->Frame(1.0f / 60);
            std::this_thread::yield();
        }
        return true;
    }

    // Starts both networks and lets the keys fetch end with the built-in keys (the fake HTTP
    // request fails) and the Unity Ads SDK report ready.
    void StartBothNetworks() {
        controller->StartLoadingAds();
        platform.fakeHttp.Last()->Fail(Platform::HttpResult::ConnectionError, "offline");
        Frames(1);
        unity.CompleteInitialization();
    }

    float TimeScale() const { return scene->GetTime().TimeScale(); }

    FailureRecorder failures;
    FakePlatform platform;
    Platform::FakeAdmobSdk admob;
    Platform::FakeUnityAdsSdk unity;
    Platform::JsonRecordReader json;
    Platform::Services services;
    std::unique_ptr<Engine::Scene> scene;
    AdSettings* settings = nullptr;
    AD::AdsController* controller = nullptr;

private:
    Platform::Services MakeServices(Platform::ISettingsStore* store) {
        return platform.Services({.settings = store, .admob = &admob, .unityAds = &unity, .json = &json});
    }
};

}  // namespace TestSupport

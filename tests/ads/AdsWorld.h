#pragma once
// A scene with the advertising components in the test world (the scriptable ad SDKs, the real JSON
// reader, the test platform). Build() makes AdSettings (and, unless told not to, AdsController) on
// their own objects and creates the scene; Configure runs first, to set the scene data.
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
#include "support/FailureRecorder.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"

namespace AdsTests {

// The names every ads test uses, brought in with `namespace AdsTests { ... }` around its cases.
using AD::AdsResult;
using AD::Settings::AdSettings;
using TestSupport::FailureRecorder;
using TestSupport::kFrame;
using TestSupport::SceneDriver;
using TestSupport::TestPlatform;
using TestSupport::TestWorld;

// Outcomes that a result callback received, in order.
struct ResultLog {
    std::vector<AdsResult> results;
    AD::AdsResultAction Action() {
        return [this](AdsResult r) { results.push_back(r); };
    }
};

struct AdsWorld : TestWorld {
    explicit AdsWorld(TestPlatform::HttpKind http = TestPlatform::HttpKind::Fake,
                      Platform::ISettingsStore* store = nullptr)
        : TestWorld(Options{.http = http, .replaced = {.settings = store}}) {}
    // A world on other ad SDKs and JSON reader (the desktop's test-mode ones) and the timer they
    // were built on.
    AdsWorld(Platform::IAdmobSdk& admobSdk, Platform::IUnityAdsSdk& unitySdk,
             Platform::IJsonRecordReader& reader, Engine::DelayTimer& timer)
        : TestWorld(
              Options{.replaced = {.admob = &admobSdk, .unityAds = &unitySdk, .json = &reader},
                      .timer = &timer}) {}

    // beforeCreate runs after the components are made and before the scene is created.
    void Build(const std::function<void(AdSettings&)>& configure = {}, bool withController = true,
               const std::function<void()>& beforeCreate = {}) {
        scene = NewScene();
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

    void Frames(int count, float dt = kFrame) { SceneDriver(*scene).Frames(count, dt); }

    // Steps frames until the condition holds; false when it does not within the deadline (for
    // conditions that another thread makes true).
    bool FramesUntil(const std::function<bool()>& condition,
                     std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        return SceneDriver(*scene).FramesWithin(condition, deadline);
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
    std::unique_ptr<Engine::Scene> scene;
    AdSettings* settings = nullptr;
    AD::AdsController* controller = nullptr;
};

}  // namespace AdsTests

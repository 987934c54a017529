#pragma once
// The platform handed to a scene: one object that every component reaches through its scene.
// It does not own the services; whoever builds it (the app, a test) keeps them alive while a
// scene uses it.
//
// One rule: every service is present. Each member is a reference to a working service, never
// empty, so no component tests for one. Where a platform has no real service of a kind, whoever
// builds it passes a stand-in explicitly: fixed metrics for text (FixedMetricsTextMeasurer), a
// fake ad SDK, or one of the stand-ins of UnconfiguredServices.h whose every use throws naming
// the service (an archive reader that cannot look into archives makes a game file's check fail,
// saying so).
#include "platform/IAdmobSdk.h"
#include "platform/IAppInfo.h"
#include "platform/IArchiveReader.h"
#include "platform/IAudio.h"
#include "platform/IBrowser.h"
#include "platform/IDevice.h"
#include "platform/IErrorReporter.h"
#include "platform/IFileSystem.h"
#include "platform/IHttpRequest.h"
#include "platform/IJavaBridge.h"
#include "platform/IJsonRecordReader.h"
#include "platform/ILog.h"
#include "platform/IReviewService.h"
#include "platform/IScreen.h"
#include "platform/ISettingsStore.h"
#include "platform/ITextMeasurer.h"
#include "platform/IUnityAdsSdk.h"

namespace Platform {

struct Services {
    ISettingsStore& settings;
    IHttpClient& http;
    IFileSystem& files;
    ILog& log;
    IErrorReporter& reporter;
    IJavaBridge& java;
    IDevice& device;
    IAudio& audio;
    IReviewService& review;
    IBrowser& browser;
    IAppInfo& appInfo;
    IScreen& screen;
    IAdmobSdk& admob;
    IUnityAdsSdk& unityAds;
    // Reads the ad-keys document.
    IJsonRecordReader& json;
    // How labels measure text (engine/ui/TextLayout.h).
    ITextMeasurer& text;
    // Looks into downloaded add-on archives before they are kept (addon_load/AddonFileCheck.h).
    IArchiveReader& archives;
};

}  // namespace Platform

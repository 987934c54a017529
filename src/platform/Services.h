#pragma once
// The platform handed to a scene: one object that every component reaches through its scene.
// It does not own the services; whoever builds it (the app, a test) keeps them alive.
#include "platform/IAdmobSdk.h"
#include "platform/IDevice.h"
#include "platform/IErrorReporter.h"
#include "platform/IFileSystem.h"
#include "platform/IHttpRequest.h"
#include "platform/IJavaBridge.h"
#include "platform/IJsonRecordReader.h"
#include "platform/ILog.h"
#include "platform/ISettingsStore.h"
#include "platform/ITextMeasurer.h"
#include "platform/IUnityAdsSdk.h"
#include "platform/UnconfiguredServices.h"

namespace Platform {

struct Services {
    ISettingsStore& settings;
    IHttpClient& http;
    IFileSystem& files;
    ILog& log;
    IErrorReporter& reporter;
    IJavaBridge& java;
    IDevice& device;
    // Services added later default to stand-ins that throw when used (see UnconfiguredServices).
    IAudio& audio = Unconfigured::Audio();
    IReviewService& review = Unconfigured::Review();
    IBrowser& browser = Unconfigured::Browser();
    IAppInfo& appInfo = Unconfigured::AppInfo();
    IScreen& screen = Unconfigured::Screen();
    // The ad SDKs and the JSON reader of the ad-keys document; the ads components require them
    // (ads/SdkAccess.h says so clearly when one is missing).
    IAdmobSdk* admob = nullptr;
    IUnityAdsSdk* unityAds = nullptr;
    IJsonRecordReader* json = nullptr;
    // How labels measure text; when none is given they measure in fixed metrics (see
    // engine/ui/TextLayout.h).
    ITextMeasurer* text = nullptr;
    // Looks into downloaded add-on archives before they are kept (addon_load/AddonFileCheck.h);
    // without one, a file of the game's kinds cannot be checked and its load fails saying so.
    IArchiveReader* archives = nullptr;
};

}  // namespace Platform

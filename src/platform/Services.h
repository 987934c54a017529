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
    // The ad SDKs and the JSON reader of the ad-keys document. Pointers, so that services made
    // for areas without ads need not name them; the ads components require them.
    IAdmobSdk* admob = nullptr;
    IUnityAdsSdk* unityAds = nullptr;
    IJsonRecordReader* json = nullptr;
};

}  // namespace Platform

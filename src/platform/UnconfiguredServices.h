#pragma once
// Stand-ins for services a platform does not have, passed explicitly where a Services is built
// without a real one (a benchmark of downloads has no sound and no ads): every use throws
// std::logic_error naming the service, so reaching one is a clear error and never a crash.
#include "platform/IAdmobSdk.h"
#include "platform/IAppInfo.h"
#include "platform/IArchiveReader.h"
#include "platform/IAudio.h"
#include "platform/IBrowser.h"
#include "platform/IJsonRecordReader.h"
#include "platform/IReviewService.h"
#include "platform/IScreen.h"
#include "platform/IUnityAdsSdk.h"
#include "platform/Services.h"

namespace Platform::Unconfigured {

IAudio& Audio();
IReviewService& Review();
IBrowser& Browser();
IAppInfo& AppInfo();
IScreen& Screen();
IAdmobSdk& AdmobSdk();
IUnityAdsSdk& UnityAdsSdk();
IJsonRecordReader& JsonReader();
// A game file's content check through it fails, saying that no archive reader was given.
IArchiveReader& Archives();

// The services of a download and nothing more: the given ones, text in fixed metrics, and the
// stand-ins above for sound, review, browser, app info, screen, the ad SDKs and the JSON reader.
Services ForDownloads(ISettingsStore& settings, IHttpClient& http, IFileSystem& files, ILog& log,
                      IErrorReporter& reporter, IJavaBridge& java, IDevice& device,
                      IArchiveReader& archives);

}  // namespace Platform::Unconfigured

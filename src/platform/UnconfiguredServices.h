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

}  // namespace Platform::Unconfigured

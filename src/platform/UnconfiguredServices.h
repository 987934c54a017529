#pragma once
// Stand-ins for services that whoever built a Services did not give: every use throws
// std::logic_error naming the service, so a missing service is a clear error and never a crash.
// They let platforms built before a service existed keep compiling.
#include "platform/IAppInfo.h"
#include "platform/IArchiveReader.h"
#include "platform/IAudio.h"
#include "platform/IBrowser.h"
#include "platform/IReviewService.h"
#include "platform/IScreen.h"

namespace Platform::Unconfigured {

IAudio& Audio();
IReviewService& Review();
IBrowser& Browser();
IAppInfo& AppInfo();
IScreen& Screen();
IArchiveReader& Archives();

}  // namespace Platform::Unconfigured

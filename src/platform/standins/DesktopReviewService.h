#pragma once
// A stand-in for the store's in-app review service on the desktop, where no store exists. Its
// outcome is a setting: the request and the launch succeed, or one of them fails. Each operation
// is done at its second poll (on the frame after it was asked for), like a service that answers
// asynchronously. Nothing is shown; a log line tells what a store would have done.
#include <memory>

#include "platform/ILog.h"
#include "platform/IReviewService.h"

namespace Platform {

class DesktopReviewService : public IReviewService {
public:
    enum class Outcome { Success, RequestFails, LaunchFails };

    DesktopReviewService(ILog& log, Outcome outcome = Outcome::Success)
        : _log(log), _outcome(outcome) {}

    std::unique_ptr<IReviewClient> CreateClient() override;

private:
    ILog& _log;
    Outcome _outcome;
};

}  // namespace Platform

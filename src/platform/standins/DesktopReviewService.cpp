/*
 * CreateClient hands out a Client whose two calls each return an Operation with its outcome fixed
 * at creation, and the caller then drives that Operation by polling IsDone.
 */
#include "platform/standins/DesktopReviewService.h"

#include <stdexcept>

namespace Platform {

namespace {

class Operation : public IReviewFlowRequest {
public:
    explicit Operation(bool succeeds) : _succeeds(succeeds) {}
    // Each call counts as a poll: the first returns false, the second true. Only IsDone advances
    // the count, so a caller that never polls it never sees success.
    bool IsDone() const override { return ++_polls > 1; }
    bool IsSuccessful() const override { return _polls > 1 && _succeeds; }
    std::string Error() const override {
        return _succeeds ? "" : "desktop review stand-in set to fail";
    }
    ReviewInfo Result() const override {
        // Throws for a failed request and also for a successful one that has not yet been polled
        // twice.
        if (!IsSuccessful())
            throw std::logic_error("no review information: the request did not succeed");
        return ReviewInfo{"desktop"};
    }

private:
    mutable int _polls = 0;
    bool _succeeds;
};

class Client : public IReviewClient {
public:
    Client(ILog& log, DesktopReviewService::Outcome outcome) : _log(log), _outcome(outcome) {}
    std::shared_ptr<IReviewFlowRequest> RequestReviewFlow() override {
        return std::make_shared<Operation>(_outcome != DesktopReviewService::Outcome::RequestFails);
    }
    std::shared_ptr<IReviewOperation> LaunchReviewFlow(const ReviewInfo&) override {
        const bool ok = _outcome != DesktopReviewService::Outcome::LaunchFails;
        if (ok) _log.Info("In-app review: the store would show its rating sheet now");
        return std::make_shared<Operation>(ok);
    }

private:
    ILog& _log;
    DesktopReviewService::Outcome _outcome;
};

}  // namespace

std::unique_ptr<IReviewClient> DesktopReviewService::CreateClient() {
    return std::make_unique<Client>(_log, _outcome);
}

}  // namespace Platform

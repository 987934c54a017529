/*
 * Plays out a review flow: the service makes a client, and the client makes operations that count
 * down polls. The script fields are read when an operation is made, so later changes do not affect
 * it. Clients refer back to the service, which must outlive them.
 */
#include "platform/testing/FakeReviewService.h"

#include <stdexcept>

namespace Platform {

namespace {

class FakeOperation : public IReviewFlowRequest {
public:
    FakeOperation(int polls, bool succeeds) : _polls(polls), _succeeds(succeeds) {}
    // Starting from 1, the first poll returns false and leaves 0; the second returns true and
    // leaves -1.
    bool IsDone() const override { return _polls-- <= 0; }
    // From a start of 0 or more, the count is negative only once IsDone has returned true, so
    // success never shows earlier.
    bool IsSuccessful() const override { return _polls < 0 && _succeeds; }
    std::string Error() const override {
        return _succeeds ? "" : "the review service reported a failure";
    }
    ReviewInfo Result() const override {
        if (!IsSuccessful())
            throw std::logic_error("no review information: the request did not succeed");
        return ReviewInfo{"review-info-1"};
    }

private:
    mutable int _polls;
    bool _succeeds;
};

class FakeClient : public IReviewClient {
public:
    explicit FakeClient(FakeReviewService& service) : _service(service) {}
    std::shared_ptr<IReviewFlowRequest> RequestReviewFlow() override {
        _service.Record("request");
        // Thrown after recording, so the failed request still appears in Calls.
        if (_service.throwOnRequest) throw std::runtime_error("review service unavailable");
        return std::make_shared<FakeOperation>(_service.framesUntilDone, _service.requestSucceeds);
    }
    std::shared_ptr<IReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override {
        _service.Record("launch " + info.token);
        return std::make_shared<FakeOperation>(_service.framesUntilDone, _service.launchSucceeds);
    }

private:
    FakeReviewService& _service;
};

}  // namespace

std::unique_ptr<IReviewClient> FakeReviewService::CreateClient() {
    Record("client");
    return std::make_unique<FakeClient>(*this);
}

}  // namespace Platform

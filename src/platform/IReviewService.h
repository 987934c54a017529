#pragma once
// The app store's in-app review service: a client requests a review flow and, with the review
// information that the request gives, launches it; the store then shows its own rating sheet.
//
// Operations become done on a later frame and are polled (IsDone) from the main thread. A
// successful launch does not tell whether the user rated. Errors of the service itself (not an
// unsuccessful result) are exceptions.
#include <memory>
#include <string>

namespace Platform {

// Opaque to the app: what the request hands to the launch.
struct ReviewInfo {
    std::string token;
};

class IReviewOperation {
public:
    virtual ~IReviewOperation() = default;
    virtual bool IsDone() const = 0;
    // Meaningful once done.
    virtual bool IsSuccessful() const = 0;
    virtual std::string Error() const = 0;
};

class IReviewFlowRequest : public IReviewOperation {
public:
    // The review information of a successful request.
    virtual ReviewInfo Result() const = 0;
};

class IReviewClient {
public:
    virtual ~IReviewClient() = default;
    virtual std::shared_ptr<IReviewFlowRequest> RequestReviewFlow() = 0;
    virtual std::shared_ptr<IReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::unique_ptr<IReviewClient> CreateClient() = 0;
};

}  // namespace Platform

#pragma once
// A scriptable in-app review service. Each operation becomes done after `framesUntilDone` polls
// of IsDone (a poll a frame, as the review routine does), with the scripted outcome; `failWith`
// makes CreateClient or an operation throw instead. Records what the app asked for, in order.
#include <memory>
#include <string>
#include <vector>

#include "platform/IReviewService.h"

namespace Platform {

class FakeReviewService : public IReviewService {
public:
    // Script.
    bool requestSucceeds = true;
    bool launchSucceeds = true;
    int framesUntilDone = 1;
    bool throwOnRequest = false;

    std::unique_ptr<IReviewClient> CreateClient() override;

    // "client", "request", "launch <token>", in the order asked.
    const std::vector<std::string>& Calls() const { return _calls; }
    void Record(std::string call) { _calls.push_back(std::move(call)); }

private:
    std::vector<std::string> _calls;
};

}  // namespace Platform

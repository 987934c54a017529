#pragma once
// An HTTP client that hands out scriptable FakeHttpRequests and keeps them all, in order.
//
// A test that must prepare a request before the code under test sees it (e.g. make its Send
// throw) sets OnCreate, which runs on each new request before Get returns it.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/IHttpRequest.h"
#include "platform/testing/FakeHttpRequest.h"

namespace Platform {

class FakeHttpClient : public IHttpClient {
public:
    std::shared_ptr<IHttpRequest> Get(const std::string& location) override;
    // Records the directory; removes nothing.
    void RemoveLeftovers(const std::string& directory) override;
    std::vector<std::string> LeftoverDirectories() const;

    std::vector<std::shared_ptr<FakeHttpRequest>> Requests() const;
    // The most recent request; throws std::logic_error when none was made.
    std::shared_ptr<FakeHttpRequest> Last() const;
    size_t Count() const;

    std::function<void(FakeHttpRequest&)> OnCreate;

private:
    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<FakeHttpRequest>> _requests;
    std::vector<std::string> _leftoverDirectories;
};

}  // namespace Platform

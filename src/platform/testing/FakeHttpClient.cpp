/*
 * Creates scripted requests and keeps a shared reference to each, so a test drives the same object
 * the code under test holds. One mutex guards the request list and the recorded directories, and
 * the readers return copies.
 */
#include "platform/testing/FakeHttpClient.h"

#include <stdexcept>

namespace Platform {

std::shared_ptr<IHttpRequest> FakeHttpClient::Get(const std::string& location) {
    auto request = std::make_shared<FakeHttpRequest>(location);
    // Runs before the lock is taken, so the hook may itself call Count or Last; neither includes
    // the new request yet. If the hook throws, the request is not recorded.
    if (OnCreate) OnCreate(*request);
    std::lock_guard lock(_mutex);
    _requests.push_back(request);
    return request;
}

std::vector<std::shared_ptr<FakeHttpRequest>> FakeHttpClient::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

std::shared_ptr<FakeHttpRequest> FakeHttpClient::Last() const {
    std::lock_guard lock(_mutex);
    if (_requests.empty()) throw std::logic_error("FakeHttpClient: no request was made");
    return _requests.back();
}

size_t FakeHttpClient::Count() const {
    std::lock_guard lock(_mutex);
    return _requests.size();
}

void FakeHttpClient::RemoveLeftovers(const std::string& directory) {
    std::lock_guard lock(_mutex);
    _leftoverDirectories.push_back(directory);
}

std::vector<std::string> FakeHttpClient::LeftoverDirectories() const {
    std::lock_guard lock(_mutex);
    return _leftoverDirectories;
}

}  // namespace Platform

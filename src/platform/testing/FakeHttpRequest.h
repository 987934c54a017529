#pragma once
// A request whose course the test scripts, frame by frame: nothing moves unless the test says so.
//
// It records what the code under test did with it (download file, send, aborts). Abort() behaves
// like the real one: a request still in progress ends in ConnectionError with "Request aborted";
// a finished one is left as it is; every call is counted either way.
// Thread-safe, so a test may also drive it from another thread.
#include <exception>
#include <mutex>
#include <string>

#include "platform/IHttpRequest.h"

namespace Platform {

class FakeHttpRequest : public IHttpRequest {
public:
    explicit FakeHttpRequest(std::string location) : _location(std::move(location)) {}

    // IHttpRequest
    void SetDownloadFile(const std::string& path) override;
    // Kept for the test to read; the fake applies no check.
    void SetDownloadCheck(DownloadCheck check) override;
    void Send() override;
    HttpResult State() const override;
    bool IsDone() const override;
    float DownloadProgress() const override;
    std::uint64_t ReceivedBytes() const override;
    std::uint64_t TotalBytes() const override;
    std::string Error() const override;
    std::string Text() const override;
    long ResponseCode() const override;
    void Abort() override;

    // What the code under test did.
    const std::string& Location() const { return _location; }
    std::string DownloadFile() const;
    DownloadCheck Check() const;
    int SendCount() const;
    int AbortCount() const;

    // Scripting.
    void SetState(HttpResult state);
    void SetProgress(float progress);
    void SetBytes(std::uint64_t received, std::uint64_t total);
    void SetError(std::string error);
    void SetText(std::string text);
    void SetResponseCode(long code);
    // Ends the request in Success with progress 1; the body goes to the download file (written
    // for real) when one was set, else to Text().
    void Succeed(const std::string& body = {});
    // Ends the request in the given failure state with the error text.
    void Fail(HttpResult state, std::string error);
    // From now on State() throws this (e.g. IoError for a full disk), and IsDone() is true.
    void ThrowOnState(std::exception_ptr error);
    // The next SetDownloadFile or Send throws this instead of doing anything.
    void ThrowOnSetDownloadFile(std::exception_ptr error);
    void ThrowOnSend(std::exception_ptr error);

private:
    const std::string _location;
    mutable std::mutex _mutex;
    std::string _downloadFile;
    int _sendCount = 0;
    int _abortCount = 0;
    HttpResult _state = HttpResult::InProgress;
    float _progress = 0;
    std::uint64_t _receivedBytes = 0;
    std::uint64_t _totalBytes = 0;
    DownloadCheck _check;
    std::string _error;
    std::string _text;
    long _responseCode = 0;
    std::exception_ptr _stateError;
    std::exception_ptr _setFileError;
    std::exception_ptr _sendError;
};

}  // namespace Platform

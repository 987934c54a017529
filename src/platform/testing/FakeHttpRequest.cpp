/*
 * Holds the scripted state of one request behind a single mutex: a test writes it from one side
 * while the code under test polls it from the other. Scripted errors for Send and SetDownloadFile
 * are used up by the first call that meets them, while the one for State stays. The mutex is not
 * recursive, so no method here may call another locking method while it holds the lock.
 */
#include "platform/testing/FakeHttpRequest.h"

#include <fstream>
#include <utility>

#include "platform/Errors.h"

namespace Platform {

void FakeHttpRequest::SetDownloadFile(const std::string& path) {
    std::lock_guard lock(_mutex);
    // The exchange clears the error as it is thrown, so a retry stores its path; the failed call
    // leaves the earlier path in place.
    if (_setFileError) std::rethrow_exception(std::exchange(_setFileError, nullptr));
    _downloadFile = path;
}

void FakeHttpRequest::Send() {
    std::lock_guard lock(_mutex);
    // A throwing Send is not counted: after ThrowOnSend, two calls leave SendCount at 1.
    if (_sendError) std::rethrow_exception(std::exchange(_sendError, nullptr));
    ++_sendCount;
}

HttpResult FakeHttpRequest::State() const {
    std::lock_guard lock(_mutex);
    // Not cleared, so each poll throws again, and it takes precedence over _state even after
    // Succeed or Fail.
    if (_stateError) std::rethrow_exception(_stateError);
    return _state;
}

bool FakeHttpRequest::IsDone() const {
    std::lock_guard lock(_mutex);
    // A pending state error counts as done; otherwise a loop waiting on IsDone would never reach
    // the State call that throws it.
    return _stateError || _state != HttpResult::InProgress;
}

float FakeHttpRequest::DownloadProgress() const {
    std::lock_guard lock(_mutex);
    return _progress;
}

std::uint64_t FakeHttpRequest::ReceivedBytes() const {
    std::lock_guard lock(_mutex);
    return _receivedBytes;
}

std::uint64_t FakeHttpRequest::TotalBytes() const {
    std::lock_guard lock(_mutex);
    return _totalBytes;
}

void FakeHttpRequest::SetDownloadCheck(DownloadCheck check) {
    std::lock_guard lock(_mutex);
    _check = std::move(check);
}

DownloadCheck FakeHttpRequest::Check() const {
    std::lock_guard lock(_mutex);
    return _check;
}

std::string FakeHttpRequest::Error() const {
    std::lock_guard lock(_mutex);
    return _error;
}

std::string FakeHttpRequest::Text() const {
    std::lock_guard lock(_mutex);
    return _text;
}

long FakeHttpRequest::ResponseCode() const {
    std::lock_guard lock(_mutex);
    return _responseCode;
}

void FakeHttpRequest::Abort() {
    std::lock_guard lock(_mutex);
    ++_abortCount;
    // An abort after Succeed must leave Success and the error text alone, so only an unfinished
    // request changes.
    if (_state == HttpResult::InProgress && !_stateError) {
        _state = HttpResult::ConnectionError;
        _error = "Request aborted";
    }
}

std::string FakeHttpRequest::DownloadFile() const {
    std::lock_guard lock(_mutex);
    return _downloadFile;
}

int FakeHttpRequest::SendCount() const {
    std::lock_guard lock(_mutex);
    return _sendCount;
}

int FakeHttpRequest::AbortCount() const {
    std::lock_guard lock(_mutex);
    return _abortCount;
}

void FakeHttpRequest::SetState(HttpResult state) {
    std::lock_guard lock(_mutex);
    _state = state;
}

void FakeHttpRequest::SetProgress(float progress) {
    std::lock_guard lock(_mutex);
    _progress = progress;
}

// Succeed does not touch the byte counts, so a test that needs them to match the body sets them
// here.
void FakeHttpRequest::SetBytes(std::uint64_t received, std::uint64_t total) {
    std::lock_guard lock(_mutex);
    _receivedBytes = received;
    _totalBytes = total;
}

void FakeHttpRequest::SetError(std::string error) {
    std::lock_guard lock(_mutex);
    _error = std::move(error);
}

void FakeHttpRequest::SetText(std::string text) {
    std::lock_guard lock(_mutex);
    _text = std::move(text);
}

void FakeHttpRequest::SetResponseCode(long code) {
    std::lock_guard lock(_mutex);
    _responseCode = code;
}

void FakeHttpRequest::Succeed(const std::string& body) {
    std::lock_guard lock(_mutex);
    // The choice is made now, from the path stored so far, so SetDownloadFile has to come before
    // Succeed for the body to reach a file.
    if (!_downloadFile.empty()) {
        std::ofstream out(_downloadFile, std::ios::binary | std::ios::trunc);
        out << body;
        // The stream buffers, so a write error may show only on flush. Throwing here leaves state
        // and progress as they were, and Success is set only once the body has been written out.
        if (!out.flush()) throw IoError("FakeHttpRequest cannot write " + _downloadFile);
    } else {
        _text = body;
    }
    _state = HttpResult::Success;
    _progress = 1;
}

// Progress, byte counts and text keep their values, so a test can fail a request halfway through a
// download.
void FakeHttpRequest::Fail(HttpResult state, std::string error) {
    std::lock_guard lock(_mutex);
    _state = state;
    _error = std::move(error);
}

// A null pointer removes the scripted error, and State then returns _state again.
void FakeHttpRequest::ThrowOnState(std::exception_ptr error) {
    std::lock_guard lock(_mutex);
    _stateError = std::move(error);
}

void FakeHttpRequest::ThrowOnSetDownloadFile(std::exception_ptr error) {
    std::lock_guard lock(_mutex);
    _setFileError = std::move(error);
}

void FakeHttpRequest::ThrowOnSend(std::exception_ptr error) {
    std::lock_guard lock(_mutex);
    _sendError = std::move(error);
}

}  // namespace Platform

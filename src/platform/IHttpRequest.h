#pragma once
// One HTTP GET request, into a file or into memory.
//
// Contract:
// - Create it with IHttpClient::Get, optionally SetDownloadFile, then Send once. The transfer runs
//   off the main thread; the getters read its state and may be called from the main thread at any
//   time, each frame if wanted. The transfer is never paced by the caller.
// - State() is InProgress from Send until the transfer ends, then one of the other values for good.
//   IsDone() is true once it has ended. Before Send the state is InProgress and IsDone() false.
// - A request whose body goes to a file writes it to a temporary name beside the destination and
//   moves it into place only on Success, so the destination is created or overwritten only by a
//   complete body; on abort, a broken-off transfer or any failure the temporary file is deleted and
//   an older file at the destination is left as it was.
// - If the body could not be written (disk full, no access), State() throws IoError or
//   UnauthorizedAccessError once the transfer has ended; SetDownloadFile throws them when the file
//   cannot be created at all.
// - Abort() ends a running transfer in ConnectionError; on a finished request it does nothing.
// - DownloadProgress() is the fraction received, 0..1. When the server sends no length it stays 0
//   until the transfer ends and is 1 after Success.
// - A body received into memory (no download file) is at most kMaxTextBytes: the transfer stops
//   as soon as more arrives (or a longer length is announced) and ends in DataProcessingError, so
//   a huge answer never takes more memory than the limit.
// - Locations: http://, https:// (certificates verified), file:// and plain absolute paths (the
//   packaged assets).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

const char* ToString(HttpResult r);

class IHttpRequest {
public:
    static constexpr std::size_t kMaxTextBytes = 1 << 20;

    virtual ~IHttpRequest() = default;
    virtual void SetDownloadFile(const std::string& path) = 0;
    virtual void Send() = 0;
    virtual HttpResult State() const = 0;
    virtual bool IsDone() const = 0;
    virtual float DownloadProgress() const = 0;
    virtual std::string Error() const = 0;
    // The body when it was received into memory (no download file); empty otherwise.
    virtual std::string Text() const = 0;
    virtual long ResponseCode() const = 0;
    virtual void Abort() = 0;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual std::shared_ptr<IHttpRequest> Get(const std::string& location) = 0;
};

}  // namespace Platform

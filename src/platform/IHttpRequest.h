#pragma once
// One HTTP GET request, into a file or into memory.
//
// Contract:
// - Create it with IHttpClient::Get, optionally SetDownloadFile (and SetDownloadCheck), then Send
//   once. The transfer runs off the main thread; the getters read its state and may be called from
//   the main thread at any time, each frame if wanted, and never wait for the transfer's disk work.
//   The transfer is never paced by the caller.
// - State() is InProgress from Send until the transfer ends, then one of the other values for good.
//   IsDone() is true once it has ended. Before Send the state is InProgress and IsDone() false.
// - A request whose body goes to a file writes it to a partial file beside the destination and
//   moves it into place only on Success, so the destination is created or overwritten only by a
//   complete body that passed its check; on abort or any failure the partial file is deleted and an
//   older file at the destination is left as it was. One exception: a transfer broken off (a
//   ConnectionError that is no abort) by a server that offers ranges keeps its partial file, and
//   the next request for the same destination and source asks only for the rest (see the
//   implementation for how the partial file is found and when it is given up).
// - A file request asks for the body as stored (no compression) and refuses a compressed answer
//   (DataProcessingError), so that the file, its size and its hash are those the server keeps.
// - SetDownloadCheck: the size and SHA-256 the file must have, and a check of its content, all
//   applied before the file is moved into place; a file that fails ends in DataProcessingError
//   with the reason as the error text. The hash is taken as the bytes arrive.
// - If the body could not be written (disk full, no access), State() throws IoError or
//   UnauthorizedAccessError once the transfer has ended; SetDownloadFile throws them when the file
//   cannot be created at all.
// - Abort() ends a running transfer in ConnectionError; on a finished request it does nothing,
//   and neither does it once a complete, checked body is being moved into place (the request then
//   ends in Success).
// - DownloadProgress() is the fraction received, 0..1, counting bytes kept from an earlier broken
//   transfer. When the server sends no length it stays 0 until the transfer ends and is 1 after
//   Success. ReceivedBytes() and TotalBytes() are the same in bytes (TotalBytes() 0: not known).
// - A body received into memory (no download file) is at most kMaxTextBytes: the transfer stops
//   as soon as more arrives (or a longer length is announced) and ends in DataProcessingError, so
//   a huge answer never takes more memory than the limit.
// - Locations: http://, https:// (certificates verified), file:// and plain absolute paths (the
//   packaged assets).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

inline const char* ToString(HttpResult r) {
    switch (r) {
        case HttpResult::InProgress:
            return "InProgress";
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

// A complete body in its partial file, synced, before it takes the destination's place.
struct ReceivedFile {
    std::string path;
    std::string contentType;  // the server's Content-Type, "" when none was sent (a local file)
    std::uint64_t size = 0;
};

struct DownloadCheck {
    std::optional<std::uint64_t> size;
    std::string sha256;  // 64 hex digits (any case); empty: not checked
    // Runs on the transfer thread; throws a std::exception whose message says why the file is
    // not what was asked for. Must be thread-safe.
    std::function<void(const ReceivedFile&)> content;
};

class IHttpRequest {
public:
    static constexpr std::size_t kMaxTextBytes = 1 << 20;

    virtual ~IHttpRequest() = default;
    virtual void SetDownloadFile(const std::string& path) = 0;
    virtual void SetDownloadCheck(DownloadCheck check) = 0;
    virtual void Send() = 0;
    virtual HttpResult State() const = 0;
    virtual bool IsDone() const = 0;
    virtual float DownloadProgress() const = 0;
    virtual std::uint64_t ReceivedBytes() const = 0;
    virtual std::uint64_t TotalBytes() const = 0;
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
    // Deletes what earlier download files left in directory that no later request can go on with
    // (partial files of a killed run that cannot resume, or too old to); touches nothing else.
    virtual void RemoveLeftovers(const std::string& directory) = 0;
};

}  // namespace Platform

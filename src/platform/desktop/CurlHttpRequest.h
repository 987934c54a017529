#pragma once
// One GET request done by libcurl on a transfer thread of its own; the IHttpRequest contract in
// platform/IHttpRequest.h holds in full. What this implementation adds to it:
//
// - Threads. Send() starts the transfer thread; every getter reads state that the thread publishes
//   under a mutex (progress through an atomic), so the caller may poll from its frame at any rate
//   and never paces the transfer. Abort() sets a flag and wakes the thread out of its socket wait,
//   so it ends within milliseconds, also while the server sends nothing. The destructor aborts and
//   joins. Calling SetDownloadFile after Send, or Send twice, is misuse (std::logic_error).
// - Results:
//     Success          the body arrived whole (status below 400, or a local file read).
//     ProtocolError    the server answered, but with an error: status >= 400 (error text is the
//                      status line, "HTTP/1.1 404 Not Found"); a redirect loop or more than
//                      maxRedirects redirects ("Redirect limit exceeded ..."); a redirect to a
//                      scheme other than http(s); a missing local file ("File not found: <path>")
//                      or an unreadable one ("Cannot read file: <path>"). A missing packaged asset
//                      is a broken app, not a broken network, so it is not a ConnectionError.
//     ConnectionError  no connection, TLS failure (including a certificate that does not verify),
//                      a connection broken off before the announced length, a stall (less than
//                      lowSpeedLimit bytes/s for lowSpeedTime s), a connect timeout, or Abort()
//                      (error text "Request aborted").
//     DataProcessingError  a body for memory longer than maxTextBytes ("The answer from <url> is
//                      longer than <n> bytes"), or anything else curl reports about the data.
//   If the body could not be written to the download file (or the finished file not be synced or
//   moved into place), State() throws UnauthorizedAccessError for EACCES/EPERM/EROFS and IoError
//   for any other errno (ENOSPC, EIO, ...); Error() then holds the same message.
// - Download file: SetDownloadFile(dest) at once creates "<dest>.XXXXXX.part" (mode 0600) beside
//   dest, or throws (UnauthorizedAccessError / IoError; IoError also when dest's directory is
//   missing or dest is a directory). On Success the temp file is fsync'ed and renamed onto dest; in
//   every other case it is deleted and dest is left as it was. Error bodies (status >= 400) are
//   never written to the file.
// - Progress: bytes received / Content-Length, clamped to 0..1; 0 while the length is unknown;
//   1 after Success.
// - Locations: http:// and https:// (peer and host verified, default CA bundle unless
//   caBundlePath is set), file:// URLs, and absolute paths, which become file:// URLs with every
//   byte outside [A-Za-z0-9-._~/] percent-escaped. Redirects may lead to http(s) only, never to a
//   local file. Anything else makes the constructor throw std::invalid_argument.
// - Loopback addresses are never sent through a proxy from the environment.
#include <curl/curl.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/IHttpRequest.h"

namespace Platform {

struct CurlHttpOptions {
    long connectTimeoutSeconds = 30;
    // A transfer slower than lowSpeedLimitBytes per second for lowSpeedTimeSeconds is a stall.
    long lowSpeedLimitBytes = 1;
    long lowSpeedTimeSeconds = 30;
    long maxRedirects = 10;
    // The largest body kept in memory (requests without a download file).
    std::size_t maxTextBytes = IHttpRequest::kMaxTextBytes;
    // A PEM file of trusted certificates instead of the system's bundle (tests with their own CA).
    std::string caBundlePath;
};

class CurlHttpRequest : public IHttpRequest {
public:
    CurlHttpRequest(const std::string& location, CurlHttpOptions options);
    ~CurlHttpRequest() override;
    CurlHttpRequest(const CurlHttpRequest&) = delete;
    CurlHttpRequest& operator=(const CurlHttpRequest&) = delete;

    void SetDownloadFile(const std::string& path) override;
    void Send() override;
    HttpResult State() const override;
    bool IsDone() const override;
    float DownloadProgress() const override;
    std::string Error() const override;
    std::string Text() const override;
    long ResponseCode() const override;
    void Abort() override;

    // The URL given to curl for the location.
    const std::string& Url() const { return _url; }
    // http(s):// and file:// URLs as they are; an absolute path as an escaped file:// URL.
    static std::string LocationToUrl(const std::string& location);

private:
    struct Outcome {
        HttpResult result = HttpResult::InProgress;
        std::string error;
        std::exception_ptr failure;
    };

    void Run();
    Outcome Transfer(CURL* easy, CURLM* multi);
    Outcome MapCurlCode(CURLcode code, const char* errorBuffer) const;
    void FinishFile(Outcome& outcome);
    void DiscardTempFile();
    // The local path named by the location, for messages about a local file.
    std::string LocalPath() const;
    std::string TooLargeText() const;

    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

    const std::string _location;
    const std::string _url;
    const CurlHttpOptions _options;

    // Caller's thread before Send; then the transfer thread's alone (the thread start orders it).
    std::string _destination;
    std::string _tempPath;
    int _fd = -1;
    // Bytes written to the file, and where the writeback not yet started begins.
    static constexpr off_t kWritebackWindow = 8 << 20;
    off_t _written = 0;
    off_t _writebackFrom = 0;
    bool _sent = false;
    std::thread _thread;

    // Transfer thread only.
    CURL* _easy = nullptr;
    std::string _statusLine;
    std::string _received;
    int _writeErrno = 0;
    bool _tooLarge = false;

    std::atomic<bool> _abort{false};
    std::atomic<float> _progress{0};

    mutable std::mutex _mutex;  // guards everything below
    CURLM* _multi = nullptr;    // set while the transfer thread can be woken
    Outcome _outcome;
    std::string _body;
    long _responseCode = 0;
};

}  // namespace Platform

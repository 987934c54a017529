#pragma once
// One GET request done by libcurl on a transfer thread of its own; the IHttpRequest contract in
// platform/IHttpRequest.h holds in full. What this implementation adds to it:
//
// - Threads. Send() starts the transfer thread; every getter reads state that the thread publishes
//   under a mutex (progress and byte counts through atomics). The thread never holds the mutex
//   across disk work (writes, fsync, rename, the check of the finished file): it does that work
//   first and publishes after, so a getter never waits on the disk. Abort() sets a flag and wakes
//   the thread out of its socket wait, so it ends within milliseconds, also while the server sends
//   nothing. The destructor stops the transfer as a broken-off one (a resumable partial file stays)
//   and joins. Calling SetDownloadFile after Send, or Send twice, is misuse (std::logic_error).
// - Results:
//     Success          the body arrived whole (status below 400, or a local file read) and passed
//                      its check.
//     ProtocolError    the server answered, but with an error: status >= 400 (error text is the
//                      status line, "HTTP/1.1 404 Not Found"); a redirect loop or more than
//                      maxRedirects redirects ("Redirect limit exceeded ..."); a redirect to a
//                      scheme other than http(s); a missing local file ("File not found: <path>")
//                      or an unreadable one ("Cannot read file: <path>"). A missing packaged asset
//                      is a broken app, not a broken network, so it is not a ConnectionError.
//     ConnectionError  no connection, TLS failure (including a certificate that does not verify),
//                      a connection broken off before the announced length, a slow transfer (less
//                      than lowSpeedLimitBytes per second for lowSpeedTimeSeconds), a connect
//                      timeout, the overall bound maxTransferSeconds, or Abort() ("Request
//                      aborted").
//     DataProcessingError  a file that failed its check (size, SHA-256, content; the error text is
//                      the reason and the address), a file answer that is not the whole file
//                      (see Resume), a compressed answer to a file request, a body for memory
//                      longer than maxTextBytes ("The answer from <url> is longer than <n>
//                      bytes"), or anything else curl reports about the data.
//   If the body could not be written to the download file (or the finished file not be synced or
//   moved into place), State() throws UnauthorizedAccessError for EACCES/EPERM/EROFS and IoError
//   for any other errno (ENOSPC, EIO, ...); Error() then holds the same message.
// - Download file: SetDownloadFile(dest) at once creates a partial file beside dest (see
//   DownloadFile.h for the file, PartialFiles.h for names and records), or throws
//   (UnauthorizedAccessError / IoError; IoError also when dest's directory is missing or dest is a
//   directory). On Success the partial file is fsync'ed, checked and renamed onto dest, and the
//   directory synced; in every other case it is deleted and dest is left as it was, except for a
//   resumable break (a ConnectionError that is no Abort, or the request destroyed, also before Send
//   once it took over a partial file). Error bodies (status >= 400) are never written to the file.
// - Hash: with a SHA-256 to check, a thread of the request's own reads the file back just behind
//   the writer (HashFollower.h), so hashing runs beside the transfer.
// - Resume: the request takes over the newest usable partial file of the same destination and
//   source (the others go), hashes the bytes already there and asks for the rest with
//   "Range: bytes=N-" and "If-Range: <validator>". A partial file whose record does not read is
//   dropped with one information line in options.log, and the request asks for the whole file.
//   The taken-over file keeps a record at every instant (it is carried to this request's name
//   before the bytes), and a break, a close or a kill before the server answers keeps both.
//   What the answer does with it:
//     206 "bytes N-(L-1)/L" with the same validator and the recorded full length L: goes on from
//       there (the record stays as it is);
//     200 (the server ignored the range, or the file changed): starts over within the same
//       transfer;
//     any other 206 (another validator, another start, another or an unknown full length, an
//       end before the end of the file), a 416, or a 206 whose body ends before or runs past the
//       end of the file: starts over with a second request without a range, since the server
//       still has the file and the user expects the add-on, not an error.
//   A request for the whole file (the first, or the second after a resume that did not fit)
//   ends in DataProcessingError when it is answered with a 206 that is not the whole file
//   ("bytes 0-(L-1)/L"; the error names the Content-Range), or with a body that ends before the
//   full length its headers give ("The file is cut short: ...") or runs past it. So the file is
//   moved into place only when every byte of that length arrived.
// - Progress: bytes in the file / the full length, clamped to 0..1; 0 while the length is unknown;
//   1 after Success.
// - Locations: http:// and https:// (peer and host verified against the trusted certificates
//   below), file:// URLs, and absolute paths, which become file:// URLs with every
//   byte outside [A-Za-z0-9-._~/] percent-escaped. Redirects may lead to http(s) only, never to a
//   local file. Anything else makes the constructor throw std::invalid_argument.
// - Trusted certificates: those of caBundlePath and of caFolderPath. With neither set, curl's own
//   default (the system bundle). With only the folder set, the folder alone: no bundle is looked
//   for, so an empty folder trusts nothing. On Android the folder defaults to the system's
//   (kAndroidCaFolders: the updatable one of Android 14 and later first), since Android has no
//   bundle file; elsewhere it defaults to none.
// - Loopback addresses are never sent through a proxy from the environment.
#include <curl/curl.h>

#include <atomic>
#include <exception>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/IHttpRequest.h"
#include "platform/ILog.h"

namespace Platform {

class DownloadFile;

struct CurlHttpOptions {
    // Android's certificate folders, most current first: Android 14 and later update theirs with
    // the Conscrypt module; older versions have only the system image's.
    static constexpr const char* kAndroidCaFolders[] = {"/apex/com.android.conscrypt/cacerts",
                                                        "/system/etc/security/cacerts"};
    // The first of the folders that is a directory; "" when none is.
    static std::string FirstExistingFolder(std::initializer_list<std::string> folders);
    // On Android the first existing of kAndroidCaFolders; elsewhere "".
    static std::string DefaultCaFolder();

    long connectTimeoutSeconds = 30;
    // A transfer slower than lowSpeedLimitBytes per second for lowSpeedTimeSeconds has stalled
    // (as curl's --speed-limit and --speed-time).
    long lowSpeedLimitBytes = 1024;
    long lowSpeedTimeSeconds = 30;
    // The longest a whole transfer may take; 0: no bound.
    long maxTransferSeconds = 0;
    long maxRedirects = 10;
    // The largest body kept in memory (requests without a download file).
    std::size_t maxTextBytes = IHttpRequest::kMaxTextBytes;
    // A PEM file of trusted certificates instead of the system's bundle (tests with their own CA).
    std::string caBundlePath;
    // A folder of trusted certificates, each named by its subject hash ("<hash>.0", as
    // `openssl rehash` and Android name them).
    std::string caFolderPath = DefaultCaFolder();
    // Where a partial file dropped for a resume record that does not read is told; none: untold.
    ILog* log = nullptr;
};

class CurlHttpRequest : public IHttpRequest {
public:
    CurlHttpRequest(const std::string& location, CurlHttpOptions options);
    ~CurlHttpRequest() override;
    CurlHttpRequest(const CurlHttpRequest&) = delete;
    CurlHttpRequest& operator=(const CurlHttpRequest&) = delete;

    void SetDownloadFile(const std::string& path) override;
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
    // What the answer being received says (reset at each status line: redirects, a second try).
    struct Answer {
        std::string statusLine;
        std::string contentType;
        std::string contentEncoding;
        std::string etag;
        std::string lastModified;
        std::string contentRange;
        bool acceptRanges = false;
    };

    void Run();
    void Stop(bool keepResumable);
    Outcome Transfer(CURL* easy, CURLM* multi, std::uint64_t from, const std::string& validator);
    Outcome MapCurlCode(CURLcode code, const char* errorBuffer) const;
    bool StartBody();
    bool StartOver();
    void FinishFile(Outcome& outcome);
    void Publish(Outcome outcome, long responseCode);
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
    // The download file's partial path never changes once it is made, and an abort removes it
    // from the caller's thread (DownloadFile.h).
    std::unique_ptr<DownloadFile> _file;  // none: the body goes to memory
    DownloadCheck _check;
    bool _sent = false;
    std::thread _thread;

    // Transfer thread only.
    CURL* _easy = nullptr;
    Answer _answer;
    std::string _received;
    // The first byte asked for of this answer, and the validator it was asked with.
    std::uint64_t _askedFrom = 0;
    std::string _askedValidator;
    bool _askedIsETag = false;
    bool _bodyStarted = false;
    bool _retryWithoutRange = false;
    std::string _refusal;  // why the transfer was stopped from the write callback
    bool _tooLarge = false;

    std::atomic<bool> _abort{false};
    std::atomic<bool> _keepResumable{false};  // set with _abort when the request is destroyed
    std::atomic<float> _progress{0};
    std::atomic<std::uint64_t> _receivedBytes{0};
    std::atomic<std::uint64_t> _totalBytes{0};

    mutable std::mutex _mutex;  // guards everything below; never held across disk work
    CURLM* _multi = nullptr;    // set while the transfer thread can be woken
    bool _committing = false;   // the checked file is being moved into place
    Outcome _outcome;
    std::string _body;
    long _responseCode = 0;
};

}  // namespace Platform

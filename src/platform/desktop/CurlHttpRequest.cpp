#include "platform/desktop/CurlHttpRequest.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/Errors.h"

namespace Platform {
namespace {

// The process's file mode mask, read without changing it (umask() would, for every thread).
mode_t ProcessUmask() {
    // Read once and kept, so a later change of the mask is not noticed. If the file or its Umask
    // line is missing, the usual 022 stands.
    static const mode_t mask = [] {
        std::FILE* status = std::fopen("/proc/self/status", "r");
        unsigned value = 022;
        if (status) {
            char line[256];
            while (std::fgets(line, sizeof line, status)) {
                if (std::sscanf(line, "Umask: %o", &value) == 1) break;
            }
            std::fclose(status);
        }
        return static_cast<mode_t>(value);
    }();
    return mask;
}


void EnsureCurlGlobalInit() {
    // Once per process, before the first handle; thread-safe through the static's initialisation.
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The static keeps the first result, so after a failed initialisation each later request
    // throws here as well.
    if (init != CURLE_OK)
        throw std::runtime_error(std::string("curl_global_init failed: ") +
                                 curl_easy_strerror(init));
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Works byte by byte and leaves slashes alone, so "/a b" becomes "/a%20b". A percent sign is
// escaped too ("%" to "%25"), which keeps a file name that contains "%20" from being decoded into
// another name.
std::string PercentEscapePath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    return out;
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the sign; anything else, such as the end of "100%",
        // is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1]) &&
            std::isxdigit(text[i + 2])) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A failed file operation as the exception State() will throw: access errors apart from the rest.
std::exception_ptr ErrnoFailure(int err, const std::string& what) {
    const std::string message = what + ": " + std::strerror(err);
    if (err == EACCES || err == EPERM || err == EROFS)
        return std::make_exception_ptr(UnauthorizedAccessError(message));
    return std::make_exception_ptr(IoError(message));
}

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Names the directory to sync after the rename: "/d/a.bin" gives "/d", "/a.bin" gives "/", and a
// bare "a.bin" gives ".".
std::string ParentDirectory(const std::string& path) {
    const auto pos = path.find_last_of('/');
    if (pos == std::string::npos) return ".";
    return pos == 0 ? "/" : path.substr(0, pos);
}

}  // namespace

std::string CurlHttpRequest::LocationToUrl(const std::string& location) {
    if (StartsWithNoCase(location, "http://") || StartsWithNoCase(location, "https://") ||
        StartsWithNoCase(location, "file://"))
        return location;
    if (!location.empty() && location.front() == '/')
        return "file://" + PercentEscapePath(location);
    throw std::invalid_argument("Unsupported request location '" + location +
                                "': expected an http(s):// or file:// URL or an absolute path");
}

CurlHttpRequest::CurlHttpRequest(const std::string& location, CurlHttpOptions options)
    : _location(location), _url(LocationToUrl(location)), _options(std::move(options)) {
    EnsureCurlGlobalInit();
}

CurlHttpRequest::~CurlHttpRequest() {
    Abort();
    if (_thread.joinable()) _thread.join();
    DiscardTempFile();
}

void CurlHttpRequest::SetDownloadFile(const std::string& path) {
    if (_sent) throw std::logic_error("CurlHttpRequest: SetDownloadFile after Send");
    DiscardTempFile();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw IoError("Cannot download to " + path + ": it is a directory");
    // The temporary name adds 12 bytes to the file name; a name near the 255-byte limit of a
    // file name is cut short in it, so that any destination that can exist can be downloaded to.
    constexpr std::size_t kNameMax = 255;
    constexpr std::string_view kSuffix = ".XXXXXX.part";
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t nameKept = std::min(path.size() - nameStart, kNameMax - kSuffix.size());
    std::string templ = path.substr(0, nameStart + nameKept) + std::string(kSuffix);
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    const int fd = ::mkostemps(buf.data(), 5, O_CLOEXEC);
    if (fd < 0)
        std::rethrow_exception(ErrnoFailure(errno, "Cannot create the download file " + path));
    _destination = path;
    _tempPath = buf.data();
    _fd = fd;
}

void CurlHttpRequest::DiscardTempFile() {
    if (_fd >= 0) ::close(_fd);
    if (!_tempPath.empty()) ::unlink(_tempPath.c_str());
    _fd = -1;
    _tempPath.clear();
}

void CurlHttpRequest::Send() {
    if (_sent) throw std::logic_error("CurlHttpRequest: Send called twice");
    // Set even when the request was already aborted, so a second Send throws in that case too.
    _sent = true;
    {
        std::lock_guard lock(_mutex);
        if (_outcome.result != HttpResult::InProgress) return;  // aborted before sending
    }
    _thread = std::thread([this] { Run(); });
}

// A file error is rethrown on every call, not just the first. IsDone counts such a failure as
// finished without throwing, so a caller can wait on it and ask for the state afterwards.
HttpResult CurlHttpRequest::State() const {
    std::lock_guard lock(_mutex);
    if (_outcome.failure) std::rethrow_exception(_outcome.failure);
    return _outcome.result;
}

bool CurlHttpRequest::IsDone() const {
    std::lock_guard lock(_mutex);
    return _outcome.result != HttpResult::InProgress || _outcome.failure;
}

float CurlHttpRequest::DownloadProgress() const { return _progress.load(); }

std::string CurlHttpRequest::Error() const {
    std::lock_guard lock(_mutex);
    return _outcome.error;
}

// Empty until a request into memory has succeeded, because Publish moves the body here only then.
// A download to a file leaves it empty.
std::string CurlHttpRequest::Text() const {
    std::lock_guard lock(_mutex);
    return _body;
}

long CurlHttpRequest::ResponseCode() const {
    std::lock_guard lock(_mutex);
    return _responseCode;
}

void CurlHttpRequest::Abort() {
    std::lock_guard lock(_mutex);
    if (_outcome.result != HttpResult::InProgress || _outcome.failure) return;
    _abort = true;
    if (!_sent) {
        // Nothing runs yet: the request ends here, and Send will start nothing.
        _outcome.result = HttpResult::ConnectionError;
        _outcome.error = "Request aborted";
        DiscardTempFile();
        return;
    }
    // The request is over for its caller now, not when the thread notices: the next look at
    // State() sees ConnectionError, and the partial file is gone (the thread only closes it).
    _outcome.result = HttpResult::ConnectionError;
    _outcome.error = "Request aborted";
    if (!_tempPath.empty()) ::unlink(_tempPath.c_str());
    _tempPath.clear();
    if (_multi) curl_multi_wakeup(_multi);
}

// ---- The transfer thread ----

void CurlHttpRequest::Run() {
    Outcome outcome;
    long responseCode = 0;
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        outcome.result = HttpResult::DataProcessingError;
        outcome.error = "Cannot create a curl handle";
    } else {
        _easy = easy;
        outcome = Transfer(easy, multi);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    }
    {
        std::lock_guard lock(_mutex);
        _multi = nullptr;
    }
    if (easy && multi) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    _easy = nullptr;

    FinishFile(outcome);

    std::lock_guard lock(_mutex);
    _responseCode = responseCode;
    if (_abort) return;  // Abort already ended the request; its outcome stands.
    if (outcome.result == HttpResult::Success && !outcome.failure) _progress = 1.0f;
    if (_destination.empty()) _body = std::move(_received);
    _outcome = std::move(outcome);
}

CurlHttpRequest::Outcome CurlHttpRequest::Transfer(CURL* easy, CURLM* multi) {
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, _options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, _options.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, _options.lowSpeedLimitBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, _options.lowSpeedTimeSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_options.caBundlePath.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, _options.caBundlePath.c_str());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "addon-app");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpRequest::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlHttpRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlHttpRequest::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // An announced length over the limit ends the transfer before its body is read.
    if (_fd < 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_options.maxTextBytes));

    Outcome aborted{HttpResult::ConnectionError, "Request aborted", nullptr};
    if (curl_multi_add_handle(multi, easy) != CURLM_OK)
        return {HttpResult::DataProcessingError, "Cannot start the transfer", nullptr};
    {
        std::lock_guard lock(_mutex);
        _multi = multi;
    }
    // Abort() wakes curl_multi_poll through curl_multi_wakeup; curl's own timers (stall, connect
    // timeout) bound each wait too.
    int running = 1;
    while (running) {
        if (_abort) return aborted;
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (!running || _abort) break;
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    if (_abort) return aborted;

    int queued = 0;
    CURLcode code = CURLE_OK;
    bool finished = false;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg == CURLMSG_DONE) {
            code = msg->data.result;
            finished = true;
        }
    }
    if (!finished) return {HttpResult::DataProcessingError, "The transfer did not finish", nullptr};
    if (code != CURLE_OK) return MapCurlCode(code, errorBuffer);

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) {
        std::string line = _statusLine.empty() ? "HTTP " + std::to_string(status) : _statusLine;
        return {HttpResult::ProtocolError, line, nullptr};
    }
    return {HttpResult::Success, {}, nullptr};
}

CurlHttpRequest::Outcome CurlHttpRequest::MapCurlCode(CURLcode code,
                                                      const char* errorBuffer) const {
    std::string text = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    switch (code) {
        case CURLE_ABORTED_BY_CALLBACK:
            return {HttpResult::ConnectionError, "Request aborted", nullptr};
        case CURLE_WRITE_ERROR:
            if (_tooLarge) return {HttpResult::DataProcessingError, TooLargeText(), nullptr};
            if (_writeErrno != 0) {
                auto failure =
                    ErrnoFailure(_writeErrno, "Cannot write the download file " + _destination);
                return {HttpResult::DataProcessingError, MessageOf(failure), failure};
            }
            return {HttpResult::DataProcessingError, text, nullptr};
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
        case CURLE_QUIC_CONNECT_ERROR:
            return {HttpResult::ConnectionError, text, nullptr};
        case CURLE_FILESIZE_EXCEEDED:
            return {HttpResult::DataProcessingError, TooLargeText(), nullptr};
        case CURLE_TOO_MANY_REDIRECTS:
            return {HttpResult::ProtocolError,
                    "Redirect limit exceeded (" + std::to_string(_options.maxRedirects) +
                        " redirects): " + text,
                    nullptr};
        case CURLE_FILE_COULDNT_READ_FILE: {
            const std::string path = LocalPath();
            struct stat st {};
            const bool exists = ::stat(path.c_str(), &st) == 0;
            return {HttpResult::ProtocolError,
                    (exists ? "Cannot read file: " : "File not found: ") + path, nullptr};
        }
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP_RETURNED_ERROR:
            return {HttpResult::ProtocolError, text, nullptr};
        default:
            return {HttpResult::DataProcessingError, text, nullptr};
    }
}

std::string CurlHttpRequest::TooLargeText() const {
    return "The answer from " + _url + " is longer than " + std::to_string(_options.maxTextBytes) + " bytes";
}

std::string CurlHttpRequest::LocalPath() const {
    if (!StartsWithNoCase(_location, "file://")) return _location;
    std::string rest = _location.substr(7);
    // file://host/path: the path starts at the first "/" after the (usually empty) host.
    const auto slash = rest.find('/');
    return PercentDecode(slash == std::string::npos ? rest : rest.substr(slash));
}

void CurlHttpRequest::FinishFile(Outcome& outcome) {
    if (_fd < 0) return;
    if (outcome.result != HttpResult::Success || outcome.failure || _abort) {
        std::lock_guard lock(_mutex);
        DiscardTempFile();
        return;
    }
    std::exception_ptr failure;
    if (::fsync(_fd) != 0)
        failure = ErrnoFailure(errno, "Cannot sync the download file " + _destination);
    // The file is readable like any other the user's programs write (mkstemp made it 0600).
    if (!failure && ::fchmod(_fd, 0666 & ~ProcessUmask()) != 0)
        failure = ErrnoFailure(errno, "Cannot set the mode of the download file " + _destination);
    if (::close(_fd) != 0 && !failure)
        failure = ErrnoFailure(errno, "Cannot close the download file " + _destination);
    _fd = -1;
    std::lock_guard lock(_mutex);
    if (_abort) {
        // Aborted while the file was being synced: it never takes the destination's place.
        DiscardTempFile();
        return;
    }
    if (!failure && ::rename(_tempPath.c_str(), _destination.c_str()) != 0)
        failure = ErrnoFailure(errno, "Cannot move the download into place at " + _destination);
    if (failure) {
        DiscardTempFile();
        outcome = {HttpResult::DataProcessingError, MessageOf(failure), failure};
        return;
    }
    _tempPath.clear();
    // The rename is durable once the directory is synced; without it a crash could lose the file.
    const int dir =
        ::open(ParentDirectory(_destination).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

size_t CurlHttpRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto& r = *static_cast<CurlHttpRequest*>(self);
    const size_t total = size * count;
    long status = 0;
    curl_easy_getinfo(r._easy, CURLINFO_RESPONSE_CODE, &status);
    if (r._fd < 0) {
        // Memory holds the limit at most: a longer answer ends here, not after it all arrived.
        if (total > r._options.maxTextBytes - r._received.size()) {
            r._tooLarge = true;
            r._received.clear();
            return 0;
        }
        r._received.append(data, total);
        return total;
    }
    if (status >= 400) return total;  // an error page is not the file asked for
    size_t done = 0;
    while (done < total) {
        const ssize_t n = ::write(r._fd, data + done, total - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            r._writeErrno = errno;
            return 0;
        }
        done += static_cast<size_t>(n);
    }
    // Start writing the body to disk while it arrives, so that the sync before the file is moved
    // into place has little left to do.
    r._written += static_cast<off_t>(total);
    if (r._written - r._writebackFrom >= kWritebackWindow) {
        ::sync_file_range(r._fd, r._writebackFrom, r._written - r._writebackFrom, SYNC_FILE_RANGE_WRITE);
        r._writebackFrom = r._written;
    }
    return total;
}

size_t CurlHttpRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& r = *static_cast<CurlHttpRequest*>(self);
    const size_t total = size * count;
    std::string line(data, total);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.pop_back();
        r._statusLine = line;
    }
    return total;
}

int CurlHttpRequest::OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t,
                                curl_off_t) {
    auto& r = *static_cast<CurlHttpRequest*>(self);
    if (r._abort) return 1;
    if (total > 0) {
        const double fraction = static_cast<double>(now) / static_cast<double>(total);
        r._progress = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    }
    return 0;
}

}  // namespace Platform

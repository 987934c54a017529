// The transfer of one request (the download file it writes is DownloadFile's). Sections:
//   helpers: curl's start, prefixes, escapes, header values, Content-Range
//   the caller's side: the location, the setup, the getters, the abort
//   the transfer thread: the run, one transfer, curl's codes
//   the body and the download file: where an answer's body goes, start over, the file's end
//   curl's callbacks: write, header, progress
#include "platform/posix/CurlHttpRequest.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include "base/AsciiText.h"
#include "base/PercentEscape.h"
#include "platform/Errors.h"
#include "platform/posix/DownloadFile.h"
#include "platform/posix/PartialFiles.h"

namespace Platform {

// ---- Helpers: curl's start, prefixes, escapes, header values, Content-Range ----

namespace {

void EnsureCurlGlobalInit() {
    // Once per process, before the first handle; thread-safe through the static's initialisation.
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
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

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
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

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string FormatBytes(std::uint64_t bytes) { return std::to_string(bytes) + " bytes"; }

// "bytes 100-199/1000": the first and the last byte, and the full length (0 when "*"). Only that
// form: digits and nothing else, the last byte not before the first nor past the end.
bool ParseContentRange(const std::string& value, std::uint64_t& first, std::uint64_t& last,
                       std::uint64_t& length) {
    if (!StartsWithNoCase(value, "bytes ")) return false;
    const char* at = value.data() + 6;
    const char* end = value.data() + value.size();
    auto number = [&](std::uint64_t& out) {
        if (at == end || !std::isdigit(static_cast<unsigned char>(*at))) return false;
        const auto [stop, error] = std::from_chars(at, end, out);
        at = stop;
        return error == std::errc();
    };
    auto expect = [&](char c) { return at != end && *at++ == c; };
    if (!number(first) || !expect('-') || !number(last) || !expect('/') || last < first)
        return false;
    if (end - at == 1 && *at == '*') {
        length = 0;
        return true;
    }
    return number(length) && at == end && last < length;
}

}  // namespace

// ---- The caller's side: the location, the setup, the getters, the abort ----

std::string CurlHttpOptions::FirstExistingFolder(std::initializer_list<std::string> folders) {
    for (const std::string& folder : folders) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return folder;
    }
    return {};
}

std::string CurlHttpOptions::DefaultCaFolder() {
#ifdef __ANDROID__
    return FirstExistingFolder({kAndroidCaFolders[0], kAndroidCaFolders[1]});
#else
    return {};
#endif
}

std::string CurlHttpRequest::LocationToUrl(const std::string& location) {
    if (StartsWithNoCase(location, "http://") || StartsWithNoCase(location, "https://") ||
        StartsWithNoCase(location, "file://"))
        return location;
    if (!location.empty() && location.front() == '/')
        return "file://" + Base::PercentEscapePath(location);
    throw std::invalid_argument("Unsupported request location '" + location +
                                "': expected an http(s):// or file:// URL or an absolute path");
}

CurlHttpRequest::CurlHttpRequest(const std::string& location, CurlHttpOptions options)
    : _location(location), _url(LocationToUrl(location)), _options(std::move(options)) {
    EnsureCurlGlobalInit();
}

CurlHttpRequest::~CurlHttpRequest() {
    Stop(true);
    if (_thread.joinable()) _thread.join();
    // Never sent: a partial file taken over from a broken download waits for the next request.
    if (!_sent && _file) _file->Discard(true);
}

void CurlHttpRequest::SetDownloadFile(const std::string& path) {
    if (_sent) throw std::logic_error("CurlHttpRequest: SetDownloadFile after Send");
    if (_file) {
        _file->Remove();
        _file.reset();
    }
    _file = std::make_unique<DownloadFile>(path, _url, _options.log);
    // The bytes kept from a broken download count from the first progress on.
    if (const std::uint64_t kept = _file->Kept(); kept > 0) {
        const std::uint64_t length = _file->RecordedLength();
        _receivedBytes = kept;
        _totalBytes = length;
        _progress = static_cast<float>(static_cast<double>(kept) / static_cast<double>(length));
    }
}

void CurlHttpRequest::SetDownloadCheck(DownloadCheck check) {
    if (_sent) throw std::logic_error("CurlHttpRequest: SetDownloadCheck after Send");
    _check = std::move(check);
    _check.sha256 = Base::Lower(_check.sha256);
}

void CurlHttpRequest::Send() {
    if (_sent) throw std::logic_error("CurlHttpRequest: Send called twice");
    _sent = true;
    {
        std::lock_guard lock(_mutex);
        if (_outcome.result != HttpResult::InProgress) return;  // aborted before sending
    }
    _thread = std::thread([this] { Run(); });
}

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
std::uint64_t CurlHttpRequest::ReceivedBytes() const { return _receivedBytes.load(); }
std::uint64_t CurlHttpRequest::TotalBytes() const { return _totalBytes.load(); }

std::string CurlHttpRequest::Error() const {
    std::lock_guard lock(_mutex);
    return _outcome.error;
}

std::string CurlHttpRequest::Text() const {
    std::lock_guard lock(_mutex);
    return _body;
}

long CurlHttpRequest::ResponseCode() const {
    std::lock_guard lock(_mutex);
    return _responseCode;
}

void CurlHttpRequest::Abort() { Stop(false); }

void CurlHttpRequest::Stop(bool keepResumable) {
    {
        std::lock_guard lock(_mutex);
        if (_outcome.result != HttpResult::InProgress || _outcome.failure || _committing) return;
        _keepResumable = keepResumable;
        _abort = true;
        // The request is over for its caller now, not when the thread notices: the next look at
        // State() sees ConnectionError.
        _outcome.result = HttpResult::ConnectionError;
        _outcome.error = "Request aborted";
        if (_multi) curl_multi_wakeup(_multi);
    }
    if (keepResumable) return;  // the thread keeps or removes the partial file as after a break
    // The user's cancel: the partial file and its record go at once (the names are this request's
    // alone; the thread removes them again when it ends, in case it was making them just now).
    if (_file) _file->Remove();
    if (!_sent && _file) _file->Close();
}

// ---- The transfer thread: the run, one transfer, curl's codes ----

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
        if (_file && !_check.sha256.empty()) _file->HashAsWritten();
        const std::uint64_t kept = _file ? _file->Kept() : 0;
        outcome = Transfer(easy, multi, kept, kept > 0 ? _file->KeptValidator() : std::string());
        if (_retryWithoutRange && !_abort && StartOver()) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_reset(easy);
            outcome = Transfer(easy, multi, 0, {});
        }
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
    Publish(std::move(outcome), responseCode);
}

void CurlHttpRequest::Publish(Outcome outcome, long responseCode) {
    std::lock_guard lock(_mutex);
    _responseCode = responseCode;
    _committing = false;
    if (_abort) return;  // Abort already ended the request; its outcome stands.
    if (outcome.result == HttpResult::Success && !outcome.failure) _progress = 1.0f;
    if (!_file && outcome.result == HttpResult::Success) _body = std::move(_received);
    _outcome = std::move(outcome);
}

CurlHttpRequest::Outcome CurlHttpRequest::Transfer(CURL* easy, CURLM* multi, std::uint64_t from,
                                                   const std::string& validator) {
    char errorBuffer[CURL_ERROR_SIZE] = {};
    _answer = {};
    _bodyStarted = false;
    _askedFrom = from;
    _askedValidator = validator.empty() ? std::string() : validator.substr(1);
    _askedIsETag = !validator.empty() && validator.front() == 'E';
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, _options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, _options.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, _options.lowSpeedLimitBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, _options.lowSpeedTimeSeconds);
    if (_options.maxTransferSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, _options.maxTransferSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_options.caBundlePath.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, _options.caBundlePath.c_str());
    if (!_options.caFolderPath.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAPATH, _options.caFolderPath.c_str());
        // curl's built-in bundle path would name a file Android does not have, or trust more
        // than the folder says.
        if (_options.caBundlePath.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "addon-app");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpRequest::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlHttpRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlHttpRequest::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr,
                                                                        &curl_slist_free_all);
    auto addHeader = [&headers](const std::string& line) {
        curl_slist* list = curl_slist_append(headers.get(), line.c_str());
        if (list) {
            headers.release();
            headers.reset(list);
        }
    };
    const std::string range = std::to_string(from) + "-";
    if (_file) {
        // The file as the server keeps it: its length, ranges and hash are of those bytes.
        addHeader("Accept-Encoding: identity");
        if (from > 0) {
            curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
            addHeader("If-Range: " + _askedValidator);
        }
    } else {
        // An announced length over the limit ends the transfer before its body is read.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(_options.maxTextBytes));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());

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
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (from > 0 && status == 416) {
        // The range is past the end: the file changed under the same validator.
        _retryWithoutRange = true;
        _file->GiveUpResume();
        return {HttpResult::DataProcessingError, "The server refused the range", nullptr};
    }
    if (code != CURLE_OK) return MapCurlCode(code, errorBuffer);
    if (status >= 400) {
        std::string line =
            _answer.statusLine.empty() ? "HTTP " + std::to_string(status) : _answer.statusLine;
        return {HttpResult::ProtocolError, line, nullptr};
    }
    if (_file && !_bodyStarted && !StartBody())
        return {HttpResult::DataProcessingError, _refusal, nullptr};
    const std::uint64_t length = _totalBytes.load();
    if (_file && length > 0 && _file->Written() != length) {
        // The answer ended where its headers said, but the file did not: a resumed one asks
        // again for the whole file; one that was the whole file fails.
        if (from > 0) {
            _retryWithoutRange = true;
            _file->GiveUpResume();
        }
        return {HttpResult::DataProcessingError,
                "The file is cut short: " + std::to_string(_file->Written()) + " of its " +
                    FormatBytes(length) + " arrived: " + _url,
                nullptr};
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
            if (!_refusal.empty()) return {HttpResult::DataProcessingError, _refusal, nullptr};
            if (_file && _file->Failed()) {
                const std::exception_ptr failure = _file->WriteFailure();
                return {HttpResult::DataProcessingError, MessageOf(failure), failure};
            }
            return {HttpResult::DataProcessingError, text, nullptr};
        case CURLE_FILESIZE_EXCEEDED:
            return {HttpResult::DataProcessingError, TooLargeText(), nullptr};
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
    return "The answer from " + _url + " is longer than " + std::to_string(_options.maxTextBytes) +
           " bytes";
}

std::string CurlHttpRequest::LocalPath() const {
    if (!StartsWithNoCase(_location, "file://")) return _location;
    std::string rest = _location.substr(7);
    // file://host/path: the path starts at the first "/" after the (usually empty) host.
    const auto slash = rest.find('/');
    return PercentDecode(slash == std::string::npos ? rest : rest.substr(slash));
}

// ---- The body and the download file ----

// The first bytes of a file answer (or its end, for an empty one): decides whether the body goes
// on from the partial file, starts over or is refused, and whether a break could resume.
bool CurlHttpRequest::StartBody() {
    _bodyStarted = true;
    if (_file->Failed()) return false;  // the partial file could not be taken over
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    const std::string encoding = Base::Lower(_answer.contentEncoding);
    if (!encoding.empty() && encoding != "identity") {
        _refusal =
            "The server sent the file compressed (Content-Encoding: " + _answer.contentEncoding +
            ") though it was asked for the file as stored: " + _url;
        return false;
    }
    std::uint64_t length = 0;
    bool goesOn = false;  // the answer is the rest of the partial file
    if (status == 206) {
        // A part counts only when it is the part asked for: from the first byte asked for to the
        // end of a file of the known full length.
        std::uint64_t first = 0, last = 0;
        const bool parsed = ParseContentRange(_answer.contentRange, first, last, length);
        const bool whole = parsed && length > 0 && last + 1 == length;
        if (_askedFrom > 0) {
            const std::string& validator = _askedIsETag ? _answer.etag : _answer.lastModified;
            if (!whole || first != _askedFrom || length != _file->RecordedLength() ||
                validator != _askedValidator) {
                // Part of another file, or not all of the rest: ask again for the whole file.
                _retryWithoutRange = true;
                _file->GiveUpResume();
                _refusal = "The server answered the range with another part or another file";
                return false;
            }
            goesOn = true;
        } else if (!whole || first != 0) {
            _refusal =
                "The server sent a part of the file (Content-Range: " + _answer.contentRange +
                ") to a request for all of it: " + _url;
            return false;
        }
    } else {
        if (_file->Written() > 0 && !StartOver())
            return false;  // the range was ignored: the whole body comes
        _bodyStarted = true;
        curl_off_t announced = -1;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        length = announced > 0 ? static_cast<std::uint64_t>(announced) : 0;
    }
    _totalBytes = length;
    if (_check.size && length > 0 && length != *_check.size) {
        _refusal = "The file is " + FormatBytes(length) + ", the add-on " +
                   FormatBytes(*_check.size) + ": " + _url;
        return false;
    }
    // The rest of the partial file: its record already says all this, and stays as it is.
    if (goesOn) return true;
    // A strong ETag, or else a date, and ranges on offer: a break can be taken up where it was.
    const bool strongETag = !_answer.etag.empty() && !_answer.etag.starts_with("W/");
    const bool resumable = _answer.acceptRanges && length > 0 &&
                           (strongETag || !_answer.lastModified.empty()) &&
                           (status == 200 || status == 206);
    if (resumable) {
        _file->BeginBody(PartialFiles::ResumeRecord{
            _url, strongETag ? _answer.etag : _answer.lastModified, strongETag, length});
    } else {
        _file->BeginBody(std::nullopt);
    }
    return true;
}

bool CurlHttpRequest::StartOver() {
    if (!_file || !_file->StartOver()) return false;
    _receivedBytes = 0;
    _totalBytes = 0;
    _progress = 0;
    _bodyStarted = false;
    _retryWithoutRange = false;
    _refusal.clear();
    return true;
}

void CurlHttpRequest::FinishFile(Outcome& outcome) {
    if (!_file) return;
    const bool success = outcome.result == HttpResult::Success && !outcome.failure && !_abort;
    if (!success) {
        // A break that the server lets us take up keeps the partial file; the user's cancel and
        // every other failure remove it.
        _file->Discard(_abort ? _keepResumable.load()
                              : outcome.result == HttpResult::ConnectionError);
        return;
    }
    if (const std::exception_ptr failure = _file->Seal()) {
        outcome = {HttpResult::DataProcessingError, MessageOf(failure), failure};
        return;
    }
    if (const std::string why = _file->Verify(_check, _answer.contentType); !why.empty()) {
        _file->Remove();
        outcome = {HttpResult::DataProcessingError, why + ": " + _url, nullptr};
        return;
    }
    bool committing = false;
    {
        // From here on an abort comes too late: the checked file takes its place.
        std::lock_guard lock(_mutex);
        if (!_abort) _committing = committing = true;
    }
    if (!committing) {
        _file->Remove();
        return;
    }
    if (const std::exception_ptr failure = _file->Commit())
        outcome = {HttpResult::DataProcessingError, MessageOf(failure), failure};
}

// ---- curl's callbacks (on the transfer thread) ----

size_t CurlHttpRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto& r = *static_cast<CurlHttpRequest*>(self);
    const size_t total = size * count;
    long status = 0;
    curl_easy_getinfo(r._easy, CURLINFO_RESPONSE_CODE, &status);
    if (!r._file) {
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
    if (!r._bodyStarted && !r.StartBody()) return 0;
    DownloadFile& file = *r._file;
    if (const std::uint64_t length = r._totalBytes.load();
        length > 0 && file.Written() + total > length) {
        // More than the file's full length: this answer is not the file it says it is.
        if (r._askedFrom > 0) {
            r._retryWithoutRange = true;
            file.GiveUpResume();
        }
        r._refusal = "The server sent more than the file's " + FormatBytes(length) + ": " + r._url;
        return 0;
    }
    if (r._check.size && file.Written() + total > *r._check.size) {
        r._refusal =
            "The file is longer than the add-on's " + FormatBytes(*r._check.size) + ": " + r._url;
        return 0;
    }
    if (!file.Append(data, total)) return 0;
    r._receivedBytes = file.Written();
    const std::uint64_t length = r._totalBytes.load();
    if (length > 0)
        r._progress = static_cast<float>(std::clamp(
            static_cast<double>(file.Written()) / static_cast<double>(length), 0.0, 1.0));
    return total;
}

size_t CurlHttpRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& r = *static_cast<CurlHttpRequest*>(self);
    const size_t total = size * count;
    const std::string line(data, total);
    if (line.rfind("HTTP/", 0) == 0) {
        r._answer = {};
        r._answer.statusLine = Base::Trim(line);
        return total;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) return total;
    const std::string name = Base::Lower(line.substr(0, colon));
    const std::string value = Base::Trim(line.substr(colon + 1));
    if (name == "content-type")
        r._answer.contentType = value;
    else if (name == "content-encoding")
        r._answer.contentEncoding = value;
    else if (name == "etag")
        r._answer.etag = value;
    else if (name == "last-modified")
        r._answer.lastModified = value;
    else if (name == "content-range")
        r._answer.contentRange = value;
    else if (name == "accept-ranges")
        r._answer.acceptRanges = Base::Lower(value) == "bytes";
    return total;
}

int CurlHttpRequest::OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t,
                                curl_off_t) {
    auto& r = *static_cast<CurlHttpRequest*>(self);
    if (r._abort) return 1;
    // A file request counts its own bytes (a resumed one holds more than this answer); one into
    // memory follows curl.
    if (!r._file && total > 0) {
        const double fraction = static_cast<double>(now) / static_cast<double>(total);
        r._progress = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    }
    return 0;
}

}  // namespace Platform

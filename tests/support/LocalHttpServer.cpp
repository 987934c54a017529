/*
 * Answers HTTP requests on loopback from a table of routes, including deliberately broken answers.
 * One thread accepts connections and starts another for each, which reads a request head, records
 * it, copies the route and plays it out. Routes, counts, heads and the thread list share one
 * mutex. Blocking waits on sockets also poll a wake pipe, so a single byte written by Stop ends
 * them all, after which the threads can be joined.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace TestSupport {
namespace {

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 307:
            return "Temporary Redirect";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

}  // namespace

LocalHttpServer::Route LocalHttpServer::Route::Body(std::string body) {
    Route r;
    r.body = std::move(body);
    return r;
}

LocalHttpServer::Route LocalHttpServer::Route::BodyWithoutLength(std::string body) {
    Route r = Body(std::move(body));
    r.sendContentLength = false;
    return r;
}

LocalHttpServer::Route LocalHttpServer::Route::Status(int status, std::string body) {
    Route r = Body(std::move(body));
    r.status = status;
    return r;
}

LocalHttpServer::Route LocalHttpServer::Route::Redirect(std::string toPath, int status) {
    Route r = Status(status, "redirect\n");
    r.location = std::move(toPath);
    return r;
}

// Content-Length still names the whole body, so the client can tell that the answer was cut short.
LocalHttpServer::Route LocalHttpServer::Route::DropAfter(std::string body, size_t bytes) {
    Route r = Body(std::move(body));
    r.dropAfter = bytes;
    return r;
}

LocalHttpServer::Route LocalHttpServer::Route::StallAfter(std::string body, size_t bytes) {
    Route r = Body(std::move(body));
    r.stallAfter = bytes;
    return r;
}

// A chunk of 0 means no trickling: the body then goes out in one piece.
LocalHttpServer::Route LocalHttpServer::Route::Trickle(std::string body, size_t chunk,
                                                       std::chrono::milliseconds delay) {
    Route r = Body(std::move(body));
    r.trickleChunk = chunk;
    r.trickleDelay = delay;
    return r;
}

LocalHttpServer::LocalHttpServer() {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("LocalHttpServer: pipe failed");
    _wakeRead = pipeFds[0];
    _wakeWrite = pipeFds[1];
    _listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below reads back which one it chose.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (_listenFd < 0 || ::bind(_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(_listenFd, 64) != 0 ||
        ::getsockname(_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        // The error text is taken before the close calls, which may overwrite errno. The
        // descriptors are closed by hand because the destructor does not run when a constructor
        // throws.
        const std::string why = std::strerror(errno);
        if (_listenFd >= 0) ::close(_listenFd);
        ::close(_wakeRead);
        ::close(_wakeWrite);
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1: " + why);
    }
    _port = ntohs(addr.sin_port);
    // Started last, when the descriptors it polls are ready and nothing after it can throw past a
    // running thread.
    _acceptThread = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The threads poll these descriptors, so they must be joined before the descriptors are
    // closed.
    Stop();
    ::close(_listenFd);
    ::close(_wakeRead);
    ::close(_wakeWrite);
}

void LocalHttpServer::Stop() {
    // A second call, such as the destructor's after an explicit Stop, returns here; joining the
    // accept thread twice would throw.
    if (_stopped.exchange(true)) return;
    // The pipe stays readable from now on, so every poll in every thread returns.
    const char byte = 'x';
    while (::write(_wakeWrite, &byte, 1) < 0 && errno == EINTR) {
    }
    // The accept thread goes first: once it has ended, no connection can be added behind the swap
    // below.
    _acceptThread.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(_mutex);
        // The threads are moved out under the lock but joined without it, because a connection
        // still recording its request needs the mutex to finish.
        connections.swap(_connections);
    }
    for (auto& t : connections) t.join();
}

void LocalHttpServer::Serve(const std::string& path, Route route) {
    std::lock_guard lock(_mutex);
    // Affects later requests only; a connection already being answered works on its own copy of
    // the route.
    _routes[path] = std::move(route);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LocalHttpServer::RequestHeads(const std::string& path) const {
    std::lock_guard lock(_mutex);
    const auto it = _heads.find(path);
    return it == _heads.end() ? std::vector<std::string>{} : it->second;
}

namespace {
// The value of a request header, "" when absent (names compared without case).
std::string HeaderValue(const std::string& head, const std::string& name) {
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The leading line break ties the match to the start of a header line, so "Range" is not found
    // inside "If-Range". The search runs on lowered copies, but the value is cut from the original
    // head and keeps its case.
    std::string key = "\r\n" + name + ":";
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto at = lower.find(key);
    if (at == std::string::npos) return {};
    const auto start = head.find_first_not_of(' ', at + key.size());
    const auto end = head.find("\r\n", start);
    return head.substr(start, end - start);
}
}  // namespace

int LocalHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(_mutex);
    const auto it = _counts.find(path);
    return it == _counts.end() ? 0 : it->second;
}

bool LocalHttpServer::WaitForRequests(const std::string& path, int n,
                                      std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_mutex);
    // The predicate is checked under the lock before the first wait, so requests that came earlier
    // count. They are counted before being answered, so true does not mean that a response was
    // sent.
    return _requestSeen.wait_for(lock, timeout, [&] {
        const auto it = _counts.find(path);
        return it != _counts.end() && it->second >= n;
    });
}

bool LocalHttpServer::WaitFor(int fd, short events, int timeoutMs) const {
    pollfd fds[2] = {{fd, events, 0}, {_wakeRead, POLLIN, 0}};
    for (;;) {
        const int rc = ::poll(fds, 2, timeoutMs);
        if (rc < 0 && errno == EINTR) continue;
        if (rc <= 0) return false;
        // Stop wins even when the descriptor is ready too. Otherwise true may also mean an error
        // or hang-up on it, which the caller's next recv or send reports.
        if (fds[1].revents) return false;
        return true;
    }
}

// Sleeps by polling the wake pipe, so Stop cuts the delay short. It does not tell which of the two
// happened; callers check _stopped.
void LocalHttpServer::Pause(std::chrono::milliseconds delay) const {
    pollfd fd{_wakeRead, POLLIN, 0};
    ::poll(&fd, 1, static_cast<int>(delay.count()));
}

void LocalHttpServer::AcceptLoop() {
    for (;;) {
        if (!WaitFor(_listenFd, POLLIN, -1)) return;
        const int client = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Stop swaps this list from another thread. Finished threads stay in it until Stop joins
        // them.
        std::lock_guard lock(_mutex);
        _connections.emplace_back([this, client] {
            ServeConnection(client);
            ::close(client);
        });
    }
}

bool LocalHttpServer::SendAll(int fd, const char* data, size_t size) const {
    size_t done = 0;
    while (done < size) {
        if (!WaitFor(fd, POLLOUT, -1)) return false;
        // MSG_DONTWAIT turns a full send buffer into EAGAIN and so back to the poll that Stop can
        // interrupt. MSG_NOSIGNAL keeps a client that hung up from killing the test process with
        // SIGPIPE.
        const ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void LocalHttpServer::ServeConnection(int fd) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        // A client that stays silent for ten seconds, or sends more than 64 KiB without ending its
        // head, is dropped without being counted.
        if (!WaitFor(fd, POLLIN, 10000)) return;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
        if (request.size() > 65536) return;
    }
    // "GET /path?query HTTP/1.1"
    const auto first = request.find(' ');
    // When no space was found, first + 1 wraps to 0, which is harmless because the check below
    // rejects the request.
    const auto second = request.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos) return;
    std::string path = request.substr(first + 1, second - first - 1);
    path = path.substr(0, path.find('?'));

    Route route;
    {
        std::lock_guard lock(_mutex);
        ++_counts[path];
        _heads[path].push_back(request.substr(0, request.find("\r\n\r\n")));
        const auto it = _routes.find(path);
        // A copy, because the range code below rewrites its body and status, and sending happens
        // without the lock.
        route = it != _routes.end() ? it->second : Route::Status(404, "not found\n");
    }
    _requestSeen.notify_all();

    std::string extra;
    if (route.ranges) {
        extra += "Accept-Ranges: bytes\r\n";
        if (!route.etag.empty()) extra += "ETag: " + route.etag + "\r\n";
        if (!route.lastModified.empty()) extra += "Last-Modified: " + route.lastModified + "\r\n";
        const std::string range = HeaderValue(request, "Range");
        const std::string ifRange = HeaderValue(request, "If-Range");
        unsigned long long from = 0;
        const bool sameFile = route.ignoresIfRange || ifRange.empty() || ifRange == route.etag ||
                              ifRange == route.lastModified;
        // Without a usable range, or with a start at or past the end of the body, the answer stays
        // 200 with the whole body.
        if (route.status == 200 && sameFile &&
            std::sscanf(range.c_str(), "bytes=%llu-", &from) == 1 && from < route.body.size()) {
            // With a body of 1000 bytes, "bytes=400-" and rangeEnd 600, end is 600 and the header
            // says "bytes 400-599/1000", since its last byte is inclusive. A rangeEnd of 300 would
            // lie before the start, so from + 1 makes it 401 and one byte is sent.
            const size_t end = std::max<size_t>(
                from + 1, std::min(route.body.size(), route.rangeEnd.value_or(route.body.size())));
            const std::string length =
                route.rangeLength.empty() ? std::to_string(route.body.size()) : route.rangeLength;
            extra += "Content-Range: bytes " + std::to_string(from) + "-" +
                     std::to_string(end - 1) + "/" + length + "\r\n";
            // From here on the body is the piece alone, so Content-Length, dropAfter and
            // stallAfter count from the start of the range.
            route.body = route.body.substr(from, end - from);
            route.status = 206;
        }
    }
    if (route.hangsUp) return;
    if (route.holdsAnswer) {
        // Whatever the client still sends is read and discarded, so that its hang-up shows as a
        // recv of 0.
        while (WaitFor(fd, POLLIN, -1)) {
            if (::recv(fd, buf, sizeof buf, 0) <= 0) break;
        }
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                       "\r\nConnection: close\r\n" + extra;
    if (route.sendContentLength)
        head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    if (!route.location.empty()) head += "Location: " + route.location + "\r\n";
    for (const auto& [name, value] : route.headers) head += name + ": " + value + "\r\n";
    head += "\r\n";
    if (!SendAll(fd, head.data(), head.size())) return;

    // The smaller of the two limits applies, while the head already sent names the full length.
    size_t limit = route.body.size();
    if (route.dropAfter) limit = std::min(limit, *route.dropAfter);
    if (route.stallAfter) limit = std::min(limit, *route.stallAfter);
    const size_t chunk = route.trickleChunk ? route.trickleChunk : limit;
    for (size_t sent = 0; sent < limit;) {
        const size_t n = std::min(chunk, limit - sent);
        if (!SendAll(fd, route.body.data() + sent, n)) return;
        sent += n;
        // No pause follows the last piece: 10 bytes in chunks of 4 go out as 4, 4 and 2 with two
        // pauses.
        if (route.trickleChunk && sent < limit) Pause(route.trickleDelay);
        if (_stopped) return;
    }
    // A stall point at or past the end of the body has no effect, and the connection closes
    // normally.
    if (route.stallAfter && *route.stallAfter < route.body.size()) {
        // Hold the connection until the client hangs up (readable EOF) or the server stops.
        while (WaitFor(fd, POLLIN, -1)) {
            if (::recv(fd, buf, sizeof buf, 0) <= 0) break;
        }
        return;
    }
    // Half-close, then wait for the client's close, so that no unread byte turns our close into a
    // reset that could cost the client the end of the response.
    ::shutdown(fd, SHUT_WR);
    // Each wait is limited to two seconds, so a client that keeps its side open and silent does
    // not hold the thread.
    while (WaitFor(fd, POLLIN, 2000)) {
        if (::recv(fd, buf, sizeof buf, 0) <= 0) break;
    }
}

}  // namespace TestSupport

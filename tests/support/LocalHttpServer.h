#pragma once
// A small real HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests that need a server
// that misbehaves on cue. Each connection is served on a thread of its own and closed after one
// response ("Connection: close"). Unknown paths answer 404.
//
// Routes say what a path answers: a body with or without Content-Length, a status with a body, a
// redirect, a connection dropped after N body bytes, a stall after N bytes (until the client hangs
// up or the server stops), no answer at all, a body trickled in chunks with pauses, ranges with
// validators, and ranges answered with less than the rest or with another full length. Requests
// are counted per path (the query string is not part of the path).
//
// Stop() (also run by the destructor) wakes every waiting connection, closes it and joins all
// threads promptly, whatever the routes were doing.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

class LocalHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        bool sendContentLength = true;
        // The Location header (redirects).
        std::string location;
        // Close the connection after this many body bytes.
        std::optional<size_t> dropAfter;
        // After this many body bytes send nothing more, keeping the connection open.
        std::optional<size_t> stallAfter;
        // Send nothing at all, keeping the connection open until the client hangs up or the
        // server stops (a server that has the request and takes its time to answer).
        bool holdsAnswer = false;
        // Close the connection as soon as the request is read, without a byte of answer.
        bool hangsUp = false;
        // Send the body in chunks of trickleChunk bytes with trickleDelay between them.
        size_t trickleChunk = 0;
        std::chrono::milliseconds trickleDelay{0};
        std::vector<std::pair<std::string, std::string>> headers;
        // Ranges on offer: "Accept-Ranges: bytes" and these validators are sent, and a request
        // "Range: bytes=N-" is answered 206 from byte N, unless its If-Range differs from the
        // validator (then 200 with the whole body, as a server whose file changed).
        bool ranges = false;
        // Answer a range with 206 whatever its If-Range says (a server that gets it wrong).
        bool ignoresIfRange = false;
        // A range is answered only up to this byte (exclusive), as a server that sends a piece of
        // the rest and not all of it.
        std::optional<size_t> rangeEnd;
        // The full length that Content-Range names ("*" or a number); empty: the body's.
        std::string rangeLength;
        std::string etag;
        std::string lastModified;

        static Route Body(std::string body);
        static Route BodyWithoutLength(std::string body);
        static Route Status(int status, std::string body = {});
        static Route Redirect(std::string toPath, int status = 302);
        static Route DropAfter(std::string body, size_t bytes);
        static Route StallAfter(std::string body, size_t bytes);
        static Route Trickle(std::string body, size_t chunk, std::chrono::milliseconds delay);
    };

    // Listens at once; throws std::runtime_error when it cannot.
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Serve(const std::string& path, Route route);
    // A path that redirects to itself, for ever.
    void RedirectLoop(const std::string& path) { Serve(path, Route::Redirect(path)); }

    int Port() const { return _port; }
    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;
    int RequestCount(const std::string& path) const;
    // The head of each request to the path (request line and headers), in order.
    std::vector<std::string> RequestHeads(const std::string& path) const;
    // Waits until the path has had at least n requests; false after the timeout.
    bool WaitForRequests(const std::string& path, int n,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    void Stop();

private:
    void AcceptLoop();
    void ServeConnection(int fd);
    // Waits for the fd to be ready (POLLIN or POLLOUT) or for Stop; false on Stop or timeout.
    bool WaitFor(int fd, short events, int timeoutMs) const;
    bool SendAll(int fd, const char* data, size_t size) const;
    void Pause(std::chrono::milliseconds delay) const;

    int _listenFd = -1;
    int _wakeRead = -1;
    int _wakeWrite = -1;
    int _port = 0;
    std::atomic<bool> _stopped{false};
    std::thread _acceptThread;

    mutable std::mutex _mutex;
    mutable std::condition_variable _requestSeen;
    std::map<std::string, Route> _routes;
    std::map<std::string, int> _counts;
    std::map<std::string, std::vector<std::string>> _heads;
    std::vector<std::thread> _connections;
};

}  // namespace TestSupport

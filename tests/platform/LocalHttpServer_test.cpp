// The test server itself: what other tests rely on beyond what the curl tests show.
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace {

using TestSupport::LocalHttpServer;

// A raw client: sends one request and returns the whole answer up to the server's close.
std::string Fetch(int port, const std::string& path) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port goes into the address in network byte order, as the loopback address above does.
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        // Returned as if it were an answer, so the caller's comparison fails with a readable text.
        return "connect failed";
    }
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buf[4096];
    // Reads until recv gives 0 at the server's close, or a negative value on an error. It ignores
    // Content-Length, so a server that kept the connection open would block it.
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        answer.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return answer;
}

TEST(LocalHttpServer, AnswersRoutesAndCountsRequestsPerPath) {
    LocalHttpServer server;
    server.Serve("/a", LocalHttpServer::Route::Body("hello"));
    server.Serve("/gone", LocalHttpServer::Route::Status(500, "boom"));
    EXPECT_EQ(server.Url("/a"), "http://127.0.0.1:" + std::to_string(server.Port()) + "/a");
    EXPECT_EQ(Fetch(server.Port(), "/a"),
              "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\nhello");
    // Counts towards "/a", because the query is not part of the counted path; hence the 2 below.
    Fetch(server.Port(), "/a?x=1");
    EXPECT_EQ(Fetch(server.Port(), "/gone").substr(0, 34), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(Fetch(server.Port(), "/missing").substr(0, 22), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(server.RequestCount("/a"), 2);
    EXPECT_EQ(server.RequestCount("/gone"), 1);
    EXPECT_EQ(server.RequestCount("/never"), 0);
    EXPECT_TRUE(server.WaitForRequests("/a", 2));
}

TEST(LocalHttpServer, StopEndsAStalledConnectionPromptly) {
    LocalHttpServer server;
    server.Serve("/stall", LocalHttpServer::Route::StallAfter(std::string(1000, 'x'), 10));
    // Fetch blocks until the connection closes, so it needs its own thread while this one stops
    // the server.
    auto answer = std::async(std::launch::async, [&] { return Fetch(server.Port(), "/stall"); });
    // Stopping before the request has arrived would not test a stalled connection.
    ASSERT_TRUE(server.WaitForRequests("/stall", 1));
    server.Stop();
    // The client sees the connection closed, short of the 1000 bytes announced.
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The size includes the headers, and even so it stays below the length of the body alone.
    EXPECT_LT(answer.get().size(), 1000u);
}

}  // namespace

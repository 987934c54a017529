// The curl request against real servers on this machine (tests/support/LocalHttpServer, openssl
// s_server for TLS) and the real file system.
#include "platform/posix/CurlHttpRequest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "platform/Errors.h"
#include "platform/posix/CurlHttpClient.h"
#include "platform/posix/PartialFiles.h"
#include "platform/standins/RecordingLog.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/TlsTestServer.h"

namespace {

using namespace std::chrono_literals;
using Platform::CurlHttpClient;
using Platform::CurlHttpOptions;
using Platform::CurlHttpRequest;
using Platform::HttpResult;
using Platform::IHttpRequest;
using Route = TestSupport::LocalHttpServer::Route;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TestSupport::ListDirectory;
using TestSupport::ReadFile;
using TestSupport::TempDir;
using TestSupport::WriteFile;

// Short stall bounds, so that a stalled transfer ends in a second or two. curl judges the speed
// over a window of a few seconds, so the limit is high enough for the bytes sent before a stall
// not to count as progress; every transfer here that does not stall is far faster.
CurlHttpOptions QuickOptions() {
    CurlHttpOptions o;
    o.connectTimeoutSeconds = 2;
    o.lowSpeedTimeSeconds = 1;
    o.lowSpeedLimitBytes = 100000;
    return o;
}

// Polls the request the way a frame loop would; fails clearly if it never ends.
bool WaitDone(const IHttpRequest& request, std::chrono::milliseconds timeout = 10s) {
    // A timeout is returned as false instead of failing the test here, so callers can assert on
    // it, and the tests that run in a child process can turn it into their own message.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!request.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::string Body(size_t size) {
    std::string body;
    // The content depends on the position, so a piece stored at the wrong offset shows. Byte
    // 120000 is 'k', since 120000 % 26 = 10: a resume there that appended the file's start would
    // put an 'a' in its place.
    for (size_t i = 0; i < size; ++i) body += static_cast<char>('a' + i % 26);
    return body;
}

// ---- Results and error texts, into memory and into a file ----

struct ResultCase {
    // The setup functions are plain function pointers, so the lambdas in the table can't capture
    // anything. The response code is that of the last answer received, even when the transfer
    // failed later: a body that broke off still has 200, and a redirect that was not followed has
    // 302.
    const char* name;
    void (*setup)(TestSupport::LocalHttpServer&);
    const char* path;
    HttpResult result;
    const char* errorPart;  // "" for Success
    long responseCode;
    const char* body;  // the body on Success
};

// An answer the client can't accept, such as a 404, a redirect loop or a redirect to a local file,
// is a ProtocolError. A transfer that breaks or stalls is a ConnectionError, although its header
// said 200.
const ResultCase kResultCases[] = {
    {"BodyWithLength", [](auto& s) { s.Serve("/a", Route::Body("hello")); }, "/a",
     HttpResult::Success, "", 200, "hello"},
    {"BodyWithoutLength", [](auto& s) { s.Serve("/a", Route::BodyWithoutLength("no length")); },
     "/a", HttpResult::Success, "", 200, "no length"},
    {"EmptyBody", [](auto& s) { s.Serve("/a", Route::Body("")); }, "/a", HttpResult::Success, "",
     200, ""},
    {"NotFound", [](auto& s) { s.Serve("/a", Route::Status(404, "missing")); }, "/a",
     HttpResult::ProtocolError, "HTTP/1.1 404 Not Found", 404, ""},
    {"UnknownPath", [](auto&) {}, "/nothing-here", HttpResult::ProtocolError, "404", 404, ""},
    {"ServerError", [](auto& s) { s.Serve("/a", Route::Status(500, "boom")); }, "/a",
     HttpResult::ProtocolError, "HTTP/1.1 500 Internal Server Error", 500, ""},
    {"RedirectToAnotherRoute",
     [](auto& s) {
         s.Serve("/a", Route::Redirect("/b"));
         s.Serve("/b", Route::Body("moved here"));
     },
     "/a", HttpResult::Success, "", 200, "moved here"},
    {"RedirectLoop", [](auto& s) { s.RedirectLoop("/a"); }, "/a", HttpResult::ProtocolError,
     "Redirect limit exceeded", 302, ""},
    {"RedirectToALocalFile", [](auto& s) { s.Serve("/a", Route::Redirect("file:///etc/passwd")); },
     "/a", HttpResult::ProtocolError, "", 302, ""},
    {"DroppedBeforeTheAnnouncedLength",
     [](auto& s) { s.Serve("/a", Route::DropAfter(Body(10000), 1000)); }, "/a",
     HttpResult::ConnectionError, "", 200, ""},
    {"StalledMidBody", [](auto& s) { s.Serve("/a", Route::StallAfter(Body(10000), 1000)); }, "/a",
     HttpResult::ConnectionError, "too slow", 200, ""},
};

// Combine pairs each case with false and true, so the 11 cases give 22 tests.
class CurlHttpRequestResults
    : public ::testing::TestWithParam<std::tuple<ResultCase, bool /*toFile*/>> {};

TEST_P(CurlHttpRequestResults, EndAsTheServerBehaves) {
    const auto& [c, toFile] = GetParam();
    TestSupport::LocalHttpServer server;
    c.setup(server);
    TempDir dir;
    const std::string dest = dir.Str() + "/addon.mcaddon";
    // The file that is already there makes both outcomes visible: a successful download replaces
    // it, and a failed one has to leave it as it was.
    WriteFile(dest, "older file");

    CurlHttpClient client(QuickOptions());
    auto request = client.Get(server.Url(c.path));
    if (toFile) request->SetDownloadFile(dest);
    request->Send();
    ASSERT_TRUE(WaitDone(*request)) << "the request did not end";

    EXPECT_EQ(request->State(), c.result) << request->Error();
    // An empty errorPart matches any text, so the branches below check separately that the error
    // is empty on success and not empty on failure.
    EXPECT_THAT(request->Error(), HasSubstr(c.errorPart));
    EXPECT_EQ(request->ResponseCode(), c.responseCode);
    if (c.result == HttpResult::Success) {
        EXPECT_TRUE(request->Error().empty()) << request->Error();
        EXPECT_EQ(request->DownloadProgress(), 1.0f);
        EXPECT_EQ(toFile ? ReadFile(dest) : request->Text(), c.body);
        if (toFile) {
            EXPECT_EQ(request->Text(), "");
        }
    } else {
        EXPECT_FALSE(request->Error().empty());
        EXPECT_EQ(ReadFile(dest), "older file");
    }
    // "root:" is how the entry for root starts in /etc/passwd, so this shows that the redirect to
    // that file was not followed into the answer.
    EXPECT_THAT(request->Text(), ::testing::Not(HasSubstr("root:")));
    // Whatever happened, no temporary file is left beside the destination.
    EXPECT_THAT(ListDirectory(dir.Str()), ElementsAre("addon.mcaddon"));
}

INSTANTIATE_TEST_SUITE_P(Server, CurlHttpRequestResults,
                         ::testing::Combine(::testing::ValuesIn(kResultCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_ToFile" : "_ToMemory");
                         });

TEST(CurlHttpRequest, NoServerIsAConnectionError) {
    // A port that was just free and is closed again: nobody listens there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the kernel for a free one, and getsockname() then writes the
    // chosen port back into addr.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    ::close(fd);

    CurlHttpClient client(QuickOptions());
    auto request = client.Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/a");
    request->Send();
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->State(), HttpResult::ConnectionError);
    EXPECT_FALSE(request->Error().empty());
}

TEST(CurlHttpRequest, AnAnswerForMemoryStopsAtTheLimitInsteadOfBeingReadWhole) {
    // Each answer over the limit stalls after it: a request that read on past the limit would end
    // as a stall (ConnectionError), not at the limit.
    constexpr size_t kLimit = IHttpRequest::kMaxTextBytes;
    struct Case {
        const char* name;
        Route route;
        HttpResult result;
    };
    // The limit is 1048576 bytes. Both routes hold a body of 2097152 bytes and stall after
    // 1572864, so the limit is passed before the stall. With an announced length the header alone
    // shows that the answer is too long; without one the received bytes have to be counted.
    Route announced = Route::StallAfter(Body(2 * kLimit), kLimit + kLimit / 2);
    Route unannounced = Route::StallAfter(Body(2 * kLimit), kLimit + kLimit / 2);
    unannounced.sendContentLength = false;
    const std::vector<Case> cases{
        {"length over the limit", announced, HttpResult::DataProcessingError},
        {"no length, body over the limit", unannounced, HttpResult::DataProcessingError},
        {"exactly the limit", Route::Body(Body(kLimit)), HttpResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LocalHttpServer server;
        server.Serve("/keys.json", c.route);
        CurlHttpClient client(QuickOptions());
        auto request = client.Get(server.Url("/keys.json"));
        request->Send();
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->State(), c.result) << request->Error();
        if (c.result == HttpResult::Success) {
            // The limit itself is allowed: a body of exactly 1048576 bytes arrives whole, and only
            // a longer one is refused.
            EXPECT_EQ(request->Text().size(), kLimit);
        } else {
            EXPECT_THAT(request->Error(), HasSubstr("longer than 1048576 bytes"));
            EXPECT_THAT(request->Error(), HasSubstr(server.Url("/keys.json")));
            // Nothing of a refused answer is handed out, so a caller can't take the first part of
            // it for the whole.
            EXPECT_EQ(request->Text(), "");
        }
    }
}

// ---- Lifecycle: before Send, abort, destruction, misuse ----

TEST(CurlHttpRequest, BeforeSendItIsInProgressAndNothingIsAsked) {
    TestSupport::LocalHttpServer server;
    server.Serve("/a", Route::Body("x"));
    CurlHttpClient client;
    auto request = client.Get(server.Url("/a"));
    EXPECT_EQ(request->State(), HttpResult::InProgress);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->DownloadProgress(), 0.0f);
    // Destroying a request that was never sent neither waits for a transfer nor starts one.
    request.reset();
    EXPECT_EQ(server.RequestCount("/a"), 0);
}

TEST(CurlHttpRequest, AbortEndsAStalledDownloadAtOnceAndKeepsTheOlderFile) {
    TestSupport::LocalHttpServer server;
    // 5000 of 100000 bytes arrive, which is enough for the progress to leave 0, and then nothing
    // more comes.
    server.Serve("/a", Route::StallAfter(Body(100000), 5000));
    TempDir dir;
    const std::string dest = dir.Str() + "/addon.mcaddon";
    WriteFile(dest, "older file");
    // The stall bound stays at 30 s: only the abort can end this transfer within the deadline.
    CurlHttpClient client;
    auto request = client.Get(server.Url("/a"));
    request->SetDownloadFile(dest);
    request->Send();
    ASSERT_TRUE(server.WaitForRequests("/a", 1));
    // Wait until the first bytes have arrived, so the abort hits a transfer in the middle.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (request->DownloadProgress() == 0.0f && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_GT(request->DownloadProgress(), 0.0f);
    EXPECT_FALSE(request->IsDone());

    request->Abort();
    // The end may come a moment after Abort() returns, so the test polls for it. Its 5 s are well
    // below the 30 s after which the stall itself would end the transfer.
    ASSERT_TRUE(WaitDone(*request, 5s)) << "the abort did not end the transfer";
    EXPECT_EQ(request->State(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(ReadFile(dest), "older file");
    EXPECT_THAT(ListDirectory(dir.Str()), ElementsAre("addon.mcaddon"));
}

// The first end counts: a late abort changes neither the result nor the received text, so a caller
// may abort without checking IsDone() first.
TEST(CurlHttpRequest, AbortAfterTheEndChangesNothing) {
    TestSupport::LocalHttpServer server;
    server.Serve("/a", Route::Body("done"));
    CurlHttpClient client;
    auto request = client.Get(server.Url("/a"));
    request->Send();
    ASSERT_TRUE(WaitDone(*request));
    request->Abort();
    EXPECT_EQ(request->State(), HttpResult::Success);
    EXPECT_EQ(request->Text(), "done");
    EXPECT_EQ(request->Error(), "");
}

TEST(CurlHttpRequest, AbortBeforeSendEndsItAndRemovesTheTemporaryFile) {
    TestSupport::LocalHttpServer server;
    server.Serve("/a", Route::Body("x"));
    TempDir dir;
    CurlHttpClient client;
    auto request = client.Get(server.Url("/a"));
    request->SetDownloadFile(dir.Str() + "/f");
    EXPECT_EQ(ListDirectory(dir.Str()).size(), 1u);  // the temporary file, made at once
    // With no transfer running, Abort() itself ends the request and removes the temporary file, so
    // the checks follow without any polling.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->State(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_TRUE(ListDirectory(dir.Str()).empty());
    // Sending an aborted request is ignored and does not throw, unlike a second Send() on a
    // running one. The result stays and the server is not asked.
    request->Send();
    EXPECT_EQ(request->State(), HttpResult::ConnectionError);
    EXPECT_EQ(server.RequestCount("/a"), 0);
}

TEST(CurlHttpRequest, DestroyingARunningRequestAbortsAndJoinsPromptly) {
    TestSupport::LocalHttpServer server;
    server.Serve("/a", Route::StallAfter(Body(100000), 10));
    TempDir dir;
    CurlHttpClient client;  // 30 s stall bound
    auto request = client.Get(server.Url("/a"));
    request->SetDownloadFile(dir.Str() + "/f");
    request->Send();
    ASSERT_TRUE(server.WaitForRequests("/a", 1));
    // The request is destroyed on another thread so that this one can time it. The 10 s limit is
    // below the 30 s stall bound, so only a destructor that aborts the transfer can pass.
    auto destroyed =
        std::async(std::launch::async, [r = std::move(request)]() mutable { r.reset(); });
    ASSERT_EQ(destroyed.wait_for(10s), std::future_status::ready)
        << "the destructor did not end the stalled transfer";
    EXPECT_TRUE(ListDirectory(dir.Str()).empty());
}

TEST(CurlHttpRequest, MisuseIsRefused) {
    TestSupport::LocalHttpServer server;
    server.Serve("/a", Route::Body("x"));
    TempDir dir;
    CurlHttpClient client;
    auto request = client.Get(server.Url("/a"));
    request->Send();
    EXPECT_THROW(request->Send(), std::logic_error);
    // The destination can't be set once the request is sent. The refusal comes before a temporary
    // file is made, which is why the directory is still empty at the end.
    EXPECT_THROW(request->SetDownloadFile(dir.Str() + "/f"), std::logic_error);
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_TRUE(ListDirectory(dir.Str()).empty());
}

// ---- Progress ----

std::vector<float> ProgressUntilDone(const IHttpRequest& request) {
    std::vector<float> seen;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        // One sample about every millisecond. The value seen after the end is not among them, so
        // callers check the final progress themselves.
        seen.push_back(request.DownloadProgress());
        std::this_thread::sleep_for(1ms);
    }
    return seen;
}

TEST(CurlHttpRequest, ProgressRisesThroughTheBodyWhenTheLengthIsKnown) {
    TestSupport::LocalHttpServer server;
    // 10000 bytes in pieces of 500 with 15 ms between them take roughly 300 ms, long enough for
    // polling every millisecond to catch values between 0 and 1.
    server.Serve("/a", Route::Trickle(Body(20 * 500), 500, 15ms));
    CurlHttpClient client;
    auto request = client.Get(server.Url("/a"));
    request->Send();
    const auto seen = ProgressUntilDone(*request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->State(), HttpResult::Success);
    // Equal neighbours are allowed, since several samples fall between two pieces; what must not
    // happen is a step back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 1; }))
        << "no intermediate progress was seen";
    for (float p : seen) EXPECT_LE(p, 1.0f);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
}

// Without a length there is no total to divide by, so the progress stays at 0 while bytes arrive
// and goes to 1 only when the end of the body proves the transfer complete.
TEST(CurlHttpRequest, ProgressStaysZeroWithoutALengthUntilSuccess) {
    TestSupport::LocalHttpServer server;
    Route route = Route::Trickle(Body(10 * 500), 500, 15ms);
    route.sendContentLength = false;
    server.Serve("/a", route);
    CurlHttpClient client;
    auto request = client.Get(server.Url("/a"));
    request->Send();
    const auto seen = ProgressUntilDone(*request);
    ASSERT_TRUE(request->IsDone());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(seen.empty());
    for (float p : seen) EXPECT_EQ(p, 0.0f);
    EXPECT_EQ(request->State(), HttpResult::Success);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    EXPECT_EQ(request->Text().size(), 5000u);
}

// ---- Download files that cannot be made or written ----

TEST(CurlHttpRequest, ADownloadFileThatCannotBeMadeIsAnIoError) {
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "existing-dir");
    CurlHttpClient client;
    for (const std::string& dest :
         {dir.Str() + "/missing/addon.mcaddon", dir.Str() + "/existing-dir"}) {
        // Nothing is sent to this address. The temporary file is made when the destination is set,
        // so a bad destination is reported by that call and not at the end of a transfer.
        auto request = client.Get("http://127.0.0.1:1/a");
        EXPECT_THROW(request->SetDownloadFile(dest), Platform::IoError) << dest;
    }
    // Neither refusal leaves anything behind, beside the destination or inside the directory that
    // was given as one.
    EXPECT_THAT(ListDirectory(dir.Str()), ElementsAre("existing-dir"));
    EXPECT_TRUE(ListDirectory(dir.Str() + "/existing-dir").empty());
}

// "" when a request refuses `path` as its download file with an access error, else `fault`.
std::string RefusedAsAccessError(const std::string& path, const std::string& fault) {
    CurlHttpClient client;
    auto request = client.Get("http://127.0.0.1:1/a");
    try {
        // Only the access error is caught. Another exception, such as a plain IoError, goes on to
        // the caller and is not mistaken for the expected refusal.
        request->SetDownloadFile(path);
        return fault;
    } catch (const Platform::UnauthorizedAccessError&) {
        return {};
    }
}

TEST(CurlHttpRequest, ADownloadFileWithoutPermissionIsAnAccessError) {
    TempDir dir;
    const std::string locked = dir.Str() + "/locked";
    // The outer directory gets mode 0755 so that another user can pass through it, and the inner
    // one 0555, so the lack of write permission is what refuses the file. Root would not be
    // stopped by that, hence the unprivileged child process.
    std::filesystem::create_directory(locked);
    ::chmod(dir.Str().c_str(), 0755);
    ::chmod(locked.c_str(), 0555);
    EXPECT_CHILD_PASSED(TestSupport::RunAsUnprivileged([&]() -> std::string {
        return RefusedAsAccessError(
            locked + "/addon.mcaddon",
            "a download file was made in a directory without write permission");
    }));
}

TEST(CurlHttpRequest, ADownloadFileOnAReadOnlyDiskIsAnAccessError) {
    TempDir dir;
    EXPECT_CHILD_PASSED(TestSupport::RunWithTmpfs(dir.Str(), 64 * 1024, [&]() -> std::string {
        // The disk is mounted writable and switched to read-only afterwards. The failure then has
        // a different errno from a lack of permission, but callers get the same type of error for
        // both.
        TestSupport::RemountReadOnly(dir.Str());
        return RefusedAsAccessError(dir.Str() + "/addon.mcaddon",
                                    "a download file was made on a read-only disk");
    }));
}

TEST(CurlHttpRequest, AFullDiskEndsTheTransferAndStateThrowsIoError) {
    TempDir dir;
    EXPECT_CHILD_PASSED(TestSupport::RunWithTmpfs(dir.Str(), 64 * 1024, [&]() -> std::string {
        const std::string dest = dir.Str() + "/addon.mcaddon";
        WriteFile(dest, "older file");
        TestSupport::LocalHttpServer server;
        // The body of 1 MiB can't fit on a disk of 64 KiB, so writing fails in the middle of the
        // transfer.
        server.Serve("/big", Route::Body(Body(1024 * 1024)));
        CurlHttpClient client(QuickOptions());
        auto request = client.Get(server.Url("/big"));
        request->SetDownloadFile(dest);
        request->Send();
        if (!WaitDone(*request)) return "the transfer did not end";
        try {
            // A disk failure has no HttpResult of its own: State() throws it once the request is
            // done, so code that polls for the result has to expect an IoError here. Error() gives
            // the reason as text without throwing.
            request->State();
            return "State() did not throw on a full disk";
        } catch (const Platform::IoError& e) {
            if (std::string(e.what()).find("No space left") == std::string::npos)
                return std::string("the message does not say why: ") + e.what();
        }
        if (request->Error().find("No space left") == std::string::npos)
            return "Error() does not say why: " + request->Error();
        if (ReadFile(dest) != "older file") return "the older file was changed";
        if (ListDirectory(dir.Str()) != std::vector<std::string>{"addon.mcaddon"})
            return "the temporary file was left behind";
        return {};
    }));
}

// ---- Local files ----

TEST(CurlHttpRequest, LocationsBecomeUrls) {
    // URLs pass through unchanged, so an existing %20 is not encoded again. In a plain path each
    // special character is encoded, the percent sign included: c%d becomes c%25d, as %d could
    // otherwise be read as the start of an escape. A character outside ASCII is encoded byte by
    // byte, so ü gives %C3%BC.
    const struct {
        const char* location;
        const char* url;
    } cases[] = {
        {"http://example.test/a?b=1", "http://example.test/a?b=1"},
        {"HTTPS://example.test/a", "HTTPS://example.test/a"},
        {"file:///srv/a%20b", "file:///srv/a%20b"},
        {"/srv/assets/addon.mcaddon", "file:///srv/assets/addon.mcaddon"},
        {"/a b/c%d#e?f.txt", "file:///a%20b/c%25d%23e%3Ff.txt"},
        {"/ü", "file:///%C3%BC"},
    };
    for (const auto& c : cases) EXPECT_EQ(CurlHttpRequest::LocationToUrl(c.location), c.url);
    // A location has to be an absolute path or use one of the known schemes. Anything else is
    // refused by Get() itself, before there is a request.
    for (const char* bad : {"", "relative/path", "ftp://example.test/a", "javascript:x"})
        EXPECT_THROW(CurlHttpClient().Get(bad), std::invalid_argument) << bad;
}

TEST(CurlHttpRequest, ReadsLocalFilesByPathAndByUrl) {
    TempDir dir;
    // The name holds a space, a # and a %. Left unencoded in a URL, the # would cut the name off
    // as the start of a fragment.
    const std::string source = dir.Str() + "/packaged #1 100%.mcaddon";
    WriteFile(source, Body(3000));
    const std::string dest = dir.Str() + "/copy";
    CurlHttpClient client;
    for (const std::string& location : {source, CurlHttpRequest::LocationToUrl(source)}) {
        auto request = client.Get(location);
        request->SetDownloadFile(dest);
        request->Send();
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->State(), HttpResult::Success) << location << ": " << request->Error();
        EXPECT_EQ(request->DownloadProgress(), 1.0f);
        EXPECT_EQ(ReadFile(dest), Body(3000));
        // Without this the second location could pass on the file that the first one left.
        std::filesystem::remove(dest);
    }
}

TEST(CurlHttpRequest, DownloadsToAFileNameOfAnyLengthAFileCanHave) {
    // The temporary name is longer than the destination's; near the limit it must still fit
    // (found by the add-on source fuzzer: names of 244 to 255 bytes failed as a full disk).
    TempDir dir;
    const std::string source = dir.Str() + "/source";
    WriteFile(source, "bytes");
    CurlHttpClient client;
    // A temporary name like addon.bin.Ab12Cd.part adds 12 bytes to the destination's name. With
    // 243 bytes that makes 255, the longest name common Linux file systems take; with 244 it makes
    // 256, so the name in front has to be shortened.
    for (const std::size_t length : {1u, 243u, 244u, 255u}) {
        SCOPED_TRACE(length);
        const std::string dest = dir.Str() + "/" + std::string(length, 'd');
        auto request = client.Get(source);
        request->SetDownloadFile(dest);
        request->Send();
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->State(), HttpResult::Success) << request->Error();
        EXPECT_EQ(ReadFile(dest), "bytes");
        std::filesystem::remove(dest);
    }
    EXPECT_EQ(TestSupport::ListDirectory(dir.Str()), (std::vector<std::string>{"source"}));
}

TEST(CurlHttpRequest, AMissingLocalFileIsAProtocolErrorNamingIt) {
    TempDir dir;
    const std::string missing = dir.Str() + "/no such.mcaddon";
    CurlHttpClient client;
    for (const std::string& location : {missing, CurlHttpRequest::LocationToUrl(missing)}) {
        auto request = client.Get(location);
        request->Send();
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->State(), HttpResult::ProtocolError);
        // Both forms of the location give the same message with the plain path, so the space in
        // the name is not shown as %20.
        EXPECT_EQ(request->Error(), "File not found: " + missing);
    }
}

// ---- TLS ----

TEST(CurlHttpRequest, CertificatesAreVerified) {
    TestSupport::TlsTestServer server;
    // The TLS tests are skipped with a reason when their server can't run, so a machine without it
    // does not count as a failure.
    if (!server.Available()) GTEST_SKIP() << server.Problem();
    server.AddFile("addon.txt", "over tls");

    CurlHttpClient untrusting(QuickOptions());
    auto refused = untrusting.Get(server.Url("addon.txt"));
    refused->Send();
    ASSERT_TRUE(WaitDone(*refused));
    // An untrusted certificate ends the connection before any HTTP answer, so it is a
    // ConnectionError and no text arrives.
    EXPECT_EQ(refused->State(), HttpResult::ConnectionError);
    EXPECT_EQ(refused->Text(), "");

    CurlHttpOptions trusting = QuickOptions();
    trusting.caBundlePath = server.CertificatePath();
    // The client is a temporary and gone before Send(), so a request has to hold whatever it needs
    // from its client and options.
    auto accepted = CurlHttpClient(trusting).Get(server.Url("addon.txt"));
    accepted->Send();
    ASSERT_TRUE(WaitDone(*accepted));
    EXPECT_EQ(accepted->State(), HttpResult::Success) << accepted->Error();
    EXPECT_EQ(accepted->Text(), "over tls");
}

TEST(CurlHttpRequest, AFolderOfHashedCertificatesIsTrustedAndNothingElseWithIt) {
    TestSupport::TlsTestServer server;
    if (!server.Available()) GTEST_SKIP() << server.Problem();
    server.AddFile("addon.txt", "over tls");
    TempDir empty;
    const struct {
        std::string folder;
        HttpResult result;
        const char* text;
    } cases[] = {
        {server.HashedCertificateFolder(), HttpResult::Success, "over tls"},
        {empty.Str(), HttpResult::ConnectionError, ""},
    };
    for (const auto& c : cases) {
        CurlHttpOptions options = QuickOptions();
        // A folder is used in place of a single bundle file. OpenSSL finds a certificate in it by
        // a file name made from the subject's hash, so the folder has to be prepared that way. An
        // empty folder is a valid setting that trusts nobody.
        options.caFolderPath = c.folder;
        auto request = CurlHttpClient(options).Get(server.Url("addon.txt"));
        request->Send();
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->State(), c.result) << c.folder << ": " << request->Error();
        EXPECT_EQ(request->Text(), c.text) << c.folder;
    }
}

TEST(CurlHttpRequest, TheCertificateFolderIsTheFirstThatExists) {
    TempDir dir;
    const std::string updatable = dir.Str() + "/apex/cacerts";
    const std::string system = dir.Str() + "/system/cacerts";
    const std::string aFile = dir.Str() + "/a-file";
    std::filesystem::create_directories(system);
    // The order of the list decides, and the folders are looked up at each call: the first entry
    // is passed over until it exists and wins from then on. A plain file at the path does not
    // count, and with no match the result is empty.
    EXPECT_EQ(CurlHttpOptions::FirstExistingFolder({updatable, system}), system);
    std::filesystem::create_directories(updatable);
    EXPECT_EQ(CurlHttpOptions::FirstExistingFolder({updatable, system}), updatable);
    TestSupport::WriteFile(aFile, "a file, not a folder");
    EXPECT_EQ(CurlHttpOptions::FirstExistingFolder({aFile, dir.Str() + "/none"}), "");
    // Android's folders, newest first; the desktop keeps curl's own default.
    EXPECT_STREQ(CurlHttpOptions::kAndroidCaFolders[0], "/apex/com.android.conscrypt/cacerts");
    EXPECT_STREQ(CurlHttpOptions::kAndroidCaFolders[1], "/system/etc/security/cacerts");
    EXPECT_EQ(CurlHttpOptions().caFolderPath, "");
}

}  // namespace

TEST(CurlHttpRequest, GettersAnswerWhileTheFinishedFileIsChecked) {
    // The check runs on the transfer thread with the body complete, as the sync and the move into
    // place do. It waits until the caller's getters have answered during it: a getter that waited
    // for the transfer thread's disk work would never answer, and the check would give up.
    TestSupport::LocalHttpServer server;
    server.Serve("/a", Route::Body("the whole body"));
    TempDir dir;
    const std::string dest = dir.Str() + "/addon.bin";
    // Two signals make the order certain: checking tells this thread that the check has begun, and
    // answered lets the check go on. The check runs on the transfer thread and uses these locals
    // by reference, so they are declared before the request and outlive it.
    std::promise<void> checking;
    std::promise<void> answered;
    std::future<void> answeredDuringCheck = answered.get_future();
    bool gaveUp = false;
    CurlHttpClient client(QuickOptions());
    auto request = client.Get(server.Url("/a"));
    request->SetDownloadFile(dest);
    // The check gets the path of the received file while that is still under its temporary name.
    // The body is complete and readable at this point, and the move to the destination comes after
    // the check.
    request->SetDownloadCheck({std::nullopt, "", [&](const Platform::ReceivedFile& file) {
                                   EXPECT_EQ(ReadFile(file.path), "the whole body");
                                   checking.set_value();
                                   gaveUp = answeredDuringCheck.wait_for(10s) !=
                                            std::future_status::ready;
                               }});
    request->Send();
    checking.get_future().wait();
    // The request is not done when its last byte arrives but when the checked file is in place, so
    // it is still in progress here with its 14 bytes received.
    EXPECT_EQ(request->State(), HttpResult::InProgress);
    EXPECT_FALSE(request->IsDone());
    EXPECT_GE(request->ReceivedBytes(), 14u);
    (void)request->DownloadProgress();
    (void)request->Error();
    answered.set_value();
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_FALSE(gaveUp) << "a getter waited for the check";
    EXPECT_EQ(request->State(), HttpResult::Success);
    request->Abort();
    EXPECT_EQ(request->State(), HttpResult::Success) << "a finished request ignores the abort";
    EXPECT_EQ(ReadFile(dest), "the whole body");
    EXPECT_THAT(ListDirectory(dir.Str()), ElementsAre("addon.bin"));
}

// ---- Taking up a broken download ----

namespace {

using Platform::PartialFiles::ResumeRecord;

// Ranges together with an ETag are what make a broken download worth keeping. The same drop from a
// route without them leaves no partial file behind.
Route Ranged(Route route) {
    route.ranges = true;
    route.etag = "\"v1\"";
    return route;
}

// A download of body to dest broken off after `at` bytes by a server that offers ranges: its
// partial file and record wait beside dest.
void BreakDownload(TestSupport::LocalHttpServer& server, const std::string& path,
                   const std::string& body, size_t at, const std::string& dest) {
    // This takes one request on the path, so tests that use this helper count it among the
    // server's requests.
    server.Serve(path, Ranged(Route::DropAfter(body, at)));
    CurlHttpClient client(QuickOptions());
    auto request = client.Get(server.Url(path));
    request->SetDownloadFile(dest);
    request->Send();
    ASSERT_TRUE(WaitDone(*request));
    ASSERT_EQ(request->State(), HttpResult::ConnectionError) << request->Error();
}

// What a resume would find in dir: each partial file's size and whether its record reads, with
// its length ("no record" when none reads).
std::vector<std::string> Resumable(const std::string& dir) {
    std::vector<std::string> found;
    for (const std::string& name : ListDirectory(dir)) {
        if (!name.ends_with(".part")) continue;
        const std::string part = dir + "/" + name;
        const auto record =
            Platform::PartialFiles::ReadRecord(Platform::PartialFiles::RecordPathOf(part));
        // A download of 300000 bytes broken off at 120000 reads "120000 bytes, record of 300000":
        // the first number is the size on disk, the second the full length in its record.
        found.push_back(std::to_string(std::filesystem::file_size(part)) + " bytes, " +
                        (record ? "record of " + std::to_string(record->length) : "no record"));
    }
    return found;
}

void WriteOurs(const std::string& path, const std::string& content) {
    // The mode is set to owner read and write only, so it does not depend on the umask of the
    // machine that runs the tests.
    WriteFile(path, content);
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace

TEST(CurlHttpRequest, AResumedRequestKeepsThePartialFileWithItsRecordWhileItWaitsForTheAnswer) {
    // A kill at any instant leaves what is on disk at that instant, so the partial file must have
    // its record while the server holds the answer, and still after the wait ends without one.
    const std::string body = Body(300000);
    const size_t kept = 120000;
    const std::string keptNow =
        std::to_string(kept) + " bytes, record of " + std::to_string(body.size());
    enum class Ending { NeverSent, DestroyedWhileWaiting, ServerHangsUp };
    for (const Ending ending :
         {Ending::NeverSent, Ending::DestroyedWhileWaiting, Ending::ServerHangsUp}) {
        SCOPED_TRACE(ending == Ending::NeverSent               ? "the request is never sent"
                     : ending == Ending::DestroyedWhileWaiting ? "the request is destroyed"
                                                               : "the server hangs up");
        TestSupport::LocalHttpServer server;
        TempDir dir;
        const std::string dest = dir.Str() + "/addon.bin";
        BreakDownload(server, "/a", body, kept, dest);
        ASSERT_THAT(Resumable(dir.Str()), ElementsAre(keptNow));

        // The conditional picks which of the two flags is set: hanging up, or holding the answer
        // back. For NeverSent the flag has no effect, because no request reaches this route.
        Route silent = Ranged(Route::Body(body));
        (ending == Ending::ServerHangsUp ? silent.hangsUp : silent.holdsAnswer) = true;
        server.Serve("/a", silent);
        CurlHttpClient client(QuickOptions());
        {
            // The inner block ends the request's life before the files are checked again. For
            // DestroyedWhileWaiting, leaving the block is the event under test.
            auto request = client.Get(server.Url("/a"));
            request->SetDownloadFile(dest);
            // Setting the destination finds the partial file but must not truncate it or drop its
            // record, since the request may never be sent.
            EXPECT_THAT(Resumable(dir.Str()), ElementsAre(keptNow));
            if (ending != Ending::NeverSent) {
                request->Send();
                // The broken download was the first request, so the second is the one that now
                // waits for its answer.
                ASSERT_TRUE(server.WaitForRequests("/a", 2));
                EXPECT_THAT(Resumable(dir.Str()), ElementsAre(keptNow)) << "while it waits";
            }
            if (ending == Ending::ServerHangsUp) {
                ASSERT_TRUE(WaitDone(*request));
                EXPECT_EQ(request->State(), HttpResult::ConnectionError);
            }
        }
        EXPECT_THAT(Resumable(dir.Str()), ElementsAre(keptNow)) << "after the wait";

        server.Serve("/a", Ranged(Route::Body(body)));
        auto request = client.Get(server.Url("/a"));
        request->SetDownloadFile(dest);
        request->Send();
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->State(), HttpResult::Success) << request->Error();
        EXPECT_TRUE(ReadFile(dest) == body) << "not byte-identical";
        const auto heads = server.RequestHeads("/a");
        // The broken download and the final one make 2 requests. The other two endings add the one
        // that got no answer, which makes 3.
        ASSERT_EQ(heads.size(), ending == Ending::NeverSent ? 2u : 3u);
        // The final request asks only for what is missing, from byte 120000 on, which shows that
        // the attempt before it did not lose the kept bytes.
        EXPECT_THAT(heads.back(), HasSubstr("Range: bytes=" + std::to_string(kept) + "-"));
        EXPECT_THAT(ListDirectory(dir.Str()), ElementsAre("addon.bin"));
    }
}

TEST(CurlHttpRequest, APartialAnswerIsStoredOnlyWhenItCompletesTheFile) {
    const std::string body = Body(300000);
    const size_t half = body.size() / 2;
    const std::string other(body.size() + 4000, 'x');  // the file changed, its ETag did not
    // Builds a 206 answer with a Content-Range chosen by the case, whatever the request asked for.
    // The first case sends 150000 bytes as "bytes 0-149999/300000".
    auto partial = [](std::string content, const std::string& range) {
        Route r = Route::Status(206, std::move(content));
        r.headers = {{"Content-Range", range}, {"Accept-Ranges", "bytes"}, {"ETag", "\"v1\""}};
        return r;
    };
    const std::string all = "/" + std::to_string(body.size());
    Route shortRange = Ranged(Route::Body(body));
    // The resumed answer ends around byte 225000 of 300000, so the kept half and this piece
    // together still don't make the whole file.
    shortRange.rangeEnd = half + body.size() / 4;
    Route unknownLength = Ranged(Route::Body(body));
    unknownLength.rangeLength = "*";
    struct Case {
        const char* name;
        bool resumed;  // a download broken at half of body is taken up
        Route route;
        HttpResult result;
        std::string stored;     // at the destination in the end
        size_t requests;        // of the last load
        const char* errorPart;  // "" for Success
    };
    // What happens to a bad part depends on what was asked. A request for the whole file fails
    // after one request. A resumed one throws the kept bytes away and asks again for everything,
    // so it succeeds with its second request.
    const std::vector<Case> cases{
        {"206 with half the file to a request for all of it", false,
         partial(body.substr(0, half), "bytes 0-" + std::to_string(half - 1) + all),
         HttpResult::DataProcessingError, "older file", 1, "a part of the file"},
        {"206 with all of the file to a request for all of it", false,
         partial(body, "bytes 0-" + std::to_string(body.size() - 1) + all), HttpResult::Success,
         body, 1, ""},
        {"206 whose body ends before its range", false,
         partial(body.substr(0, half), "bytes 0-" + std::to_string(body.size() - 1) + all),
         HttpResult::DataProcessingError, "older file", 1, "cut short"},
        {"resumed 206 that ends before the end", true, shortRange, HttpResult::Success, body, 2,
         ""},
        {"resumed 206 of a file with another full length", true, Ranged(Route::Body(other)),
         HttpResult::Success, other, 2, ""},
        {"resumed 206 of an unknown full length", true, unknownLength, HttpResult::Success, body, 2,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LocalHttpServer server;
        TempDir dir;
        const std::string dest = dir.Str() + "/addon.bin";
        WriteFile(dest, "older file");
        if (c.resumed) BreakDownload(server, "/a", body, half, dest);
        // The broken download has already added a request in the resumed cases, so only those
        // after this point are counted for the load under test.
        const size_t before = server.RequestHeads("/a").size();
        server.Serve("/a", c.route);
        CurlHttpClient client(QuickOptions());
        auto request = client.Get(server.Url("/a"));
        request->SetDownloadFile(dest);
        request->Send();
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->State(), c.result) << request->Error();
        EXPECT_THAT(request->Error(), HasSubstr(c.errorPart));
        EXPECT_TRUE(ReadFile(dest) == c.stored) << "a short or mixed file was stored";
        const auto heads = server.RequestHeads("/a");
        ASSERT_EQ(heads.size() - before, c.requests);
        if (c.resumed) {
            EXPECT_THAT(heads[before], HasSubstr("Range: bytes=" + std::to_string(half) + "-"));
        }
        // The last request asks for the whole file. In the resumed cases it is the second one, and
        // if it carried a range again it could run into the same unusable answer.
        EXPECT_THAT(heads.back(), ::testing::Not(HasSubstr("Range:"))) << "starts over";
        // A part that could not be used is not kept for a later resume, although the server offers
        // ranges and an ETag.
        EXPECT_THAT(ListDirectory(dir.Str()), ElementsAre("addon.bin"));
    }
}

TEST(CurlHttpRequest, ADamagedResumeRecordIsDroppedWithOneLogLineAndTheDownloadStartsOver) {
    const std::string body = Body(100000);
    TestSupport::LocalHttpServer server;
    server.Serve("/a", Ranged(Route::Body(body)));
    TempDir dir;
    const std::string dest = dir.Str() + "/addon.bin";
    WriteOurs(dir.Str() + "/addon.bin.Ab12Cd.part", body.substr(0, 1000));
    // The two files belong together through the shared Ab12Cd in their names. Address and ETag fit
    // the server's, and the damage is in the length: its 23 digits are more than 64 bits can hold,
    // as the largest such number has 20.
    WriteOurs(dir.Str() + "/addon.bin.Ab12Cd.resume",
              "addon-app partial download 1\nurl " + server.Url("/a") +
                  "\netag \"v1\"\nlength 99999999999999999999999\n");
    Platform::RecordingLog log;
    CurlHttpOptions options = QuickOptions();
    options.log = &log;
    CurlHttpClient client(options);
    // The second load shows that the damaged pair is gone after the first: it neither trips over
    // the record again nor adds another log line.
    for (int load = 0; load < 2; ++load) {
        auto request = client.Get(server.Url("/a"));
        // A damaged record must not keep the add-on from loading, so it is dropped quietly and not
        // raised as an error of the destination.
        ASSERT_NO_THROW(request->SetDownloadFile(dest));
        request->Send();
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->State(), HttpResult::Success) << request->Error();
        EXPECT_TRUE(ReadFile(dest) == body);
        EXPECT_THAT(ListDirectory(dir.Str()), ElementsAre("addon.bin"));
    }
    const auto heads = server.RequestHeads("/a");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_THAT(heads[0], ::testing::Not(HasSubstr("Range:")));
    ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
    // The entry is at info level, because the download goes on without the record. It names the
    // damaged pair and the reason.
    EXPECT_THAT(log.Infos().at(0), HasSubstr("addon.bin.Ab12Cd"));
    EXPECT_THAT(log.Infos().at(0), HasSubstr("64 bits"));
}

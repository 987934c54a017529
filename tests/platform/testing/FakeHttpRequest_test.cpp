// The scriptable HTTP fake must behave like the real request where code under test can tell.
#include "platform/testing/FakeHttpRequest.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/testing/FakeHttpClient.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace {

using Platform::FakeHttpClient;
using Platform::FakeHttpRequest;
using Platform::HttpResult;

TEST(FakeHttpRequest, RecordsWhatTheCodeDidAndMovesOnlyWhenTold) {
    FakeHttpClient client;
    auto request = client.Get("http://host/a.mcaddon");
    request->SetDownloadFile("/data/a.mcaddon");
    request->Send();
    // The client hands out the request and keeps the same object as the fake. The test scripts it
    // through fake and watches it through request, as the code under test would.
    auto fake = client.Last();
    EXPECT_EQ(fake.get(), request.get());
    EXPECT_EQ(fake->Location(), "http://host/a.mcaddon");
    EXPECT_EQ(fake->DownloadFile(), "/data/a.mcaddon");
    EXPECT_EQ(fake->SendCount(), 1);
    EXPECT_EQ(request->State(), HttpResult::InProgress);
    EXPECT_FALSE(request->IsDone());
    fake->SetProgress(0.5f);
    EXPECT_EQ(request->DownloadProgress(), 0.5f);
    fake->Fail(HttpResult::ProtocolError, "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->State(), HttpResult::ProtocolError);
    EXPECT_EQ(request->Error(), "HTTP/1.1 404 Not Found");
}

TEST(FakeHttpRequest, AbortEndsOnlyARunningRequestButIsAlwaysCounted) {
    FakeHttpClient client;
    auto running = client.Get("a");
    // The request was never sent, yet aborting still ends it with ConnectionError.
    running->Abort();
    EXPECT_EQ(running->State(), HttpResult::ConnectionError);
    EXPECT_EQ(running->Error(), "Request aborted");

    auto finished = client.Get("b");
    // Last is now the request for "b", the one created most recently.
    client.Last()->Succeed("body");
    finished->Abort();
    // A finished request keeps its result and its text; the abort only raises its count.
    EXPECT_EQ(finished->State(), HttpResult::Success);
    EXPECT_EQ(finished->Text(), "body");
    EXPECT_EQ(client.Requests()[0]->AbortCount(), 1);
    EXPECT_EQ(client.Requests()[1]->AbortCount(), 1);
}

TEST(FakeHttpRequest, SucceedWritesTheDownloadFileForReal) {
    TestSupport::TempDir dir;
    FakeHttpClient client;
    auto request = client.Get("a");
    request->SetDownloadFile(dir.Str() + "/a.mcaddon");
    client.Last()->Succeed("addon bytes");
    EXPECT_EQ(TestSupport::ReadFile(dir.Str() + "/a.mcaddon"), "addon bytes");
    // With a download file set, the body goes to the file and Text stays empty. Without one, as in
    // the test above, Text returns it.
    EXPECT_EQ(request->Text(), "");
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
}

TEST(FakeHttpRequest, ScriptedExceptions) {
    FakeHttpClient client;
    // Runs for each request as it is created, before the caller receives it, so even its first
    // call can be made to throw.
    client.OnCreate = [](FakeHttpRequest& r) {
        if (r.Location() == "no-access")
            r.ThrowOnSetDownloadFile(
                std::make_exception_ptr(Platform::UnauthorizedAccessError("denied")));
        if (r.Location() == "no-send")
            r.ThrowOnSend(std::make_exception_ptr(std::runtime_error("x")));
    };
    EXPECT_THROW(client.Get("no-access")->SetDownloadFile("/f"), Platform::UnauthorizedAccessError);
    EXPECT_THROW(client.Get("no-send")->Send(), std::runtime_error);
    // Index 1 is "no-send", the second request created. A Send that throws is not counted.
    EXPECT_EQ(client.Requests()[1]->SendCount(), 0);

    auto full = client.Get("full");
    // Scripting a failure for State also makes the request count as done, although it was neither
    // sent nor finished by the test. Code that polls IsDone therefore goes on to State and meets
    // the exception.
    client.Last()->ThrowOnState(std::make_exception_ptr(Platform::IoError("No space left")));
    EXPECT_TRUE(full->IsDone());
    EXPECT_THROW(full->State(), Platform::IoError);
    EXPECT_THROW(full->State(), Platform::IoError);  // every time, like the real one
    // Aborting does not replace the scripted exception with ConnectionError.
    full->Abort();
    EXPECT_THROW(full->State(), Platform::IoError);
    // One request for each of the three Get calls; those that threw later are included.
    EXPECT_EQ(client.Count(), 3u);
}

TEST(FakeHttpClient, LastWithoutRequestsIsMisuse) {
    FakeHttpClient client;
    // There is no request to return, so the call throws instead of giving back a null pointer.
    EXPECT_THROW(client.Last(), std::logic_error);
}

}  // namespace

/*
 * Drives AddonLoader frame by frame with scripted requests and fake Java, log and report objects,
 * and checks what it tells the rest of the app. Unless the name is refused, AddonLoad raises the
 * start event and creates a request; a test then sets how that request ends, and the next Frame()
 * lets the loader notice it and raise the end event. Events collect in rec, notices and plugin
 * calls in java, so loops clear them where a case must be seen alone. OpenAddon is often tested
 * without a load, on files written straight into the data directory.
 */
#include "addon_load/AddonLoader.h"

#include <fstream>

#include "addon_load/AndroidContentOpenerWrapper.h"
#include "addon_load/LoaderFixture.h"
#include "addon_load/NativeMessageBoxShowerWrapper.h"
#include "language/NowLanguage.h"
#include "platform/Errors.h"
#include "support/Files.h"

using namespace AddonLoadTests;
using namespace TestSupport;
using Platform::HttpResult;
using Events = std::vector<std::string>;

namespace {

// Starts each test after the first frame, so the loader's creation and start hooks have run and
// tests can call AddonLoad at once. A fixture derived straight from LoaderTest, like
// AddonLoaderNoProgress, has to run that frame itself.
class AddonLoaderTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        Frame();  // creation and start hooks
    }
};

}  // namespace

TEST_F(AddonLoaderTest, ReportsProgressOncePerFrameFromTheSendingFrameThenTheResult) {
    loader->AddonLoad("pack.mcaddon");
    auto request = http.Last();
    EXPECT_EQ(request->Location(), "https://example.test/addons/pack.mcaddon");
    EXPECT_EQ(request->DownloadFile(), DataPath("pack.mcaddon"));
    EXPECT_EQ(request->SendCount(), 1);
    // Both events come before any further frame: AddonLoad itself raises the start and the first
    // progress value, here still 0.
    EXPECT_EQ(rec.Events(), (Events{"start", "progress 0.00"}));
    request->SetProgress(0.5f);
    Frame();
    request->SetProgress(0.9f);
    Frame();
    request->Succeed("body");
    Frame();
    // Each frame raises the value of that moment once, and the frame that finds the request
    // finished raises only the result.
    EXPECT_EQ(rec.Events(),
              (Events{"start", "progress 0.00", "progress 0.50", "progress 0.90", "end Success"}));
    EXPECT_TRUE(Notices().empty());
    EXPECT_FALSE(loader->IsAddonLoading());
}

TEST_F(AddonLoaderTest, TransferDoneByFirstCheckReportsExactlyOneProgressValue) {
    // Set while the request is being created, because AddonLoad reads the first value before it
    // returns; set afterwards, the first event would be progress 0.00.
    http.OnCreate = [](Platform::FakeHttpRequest& r) { r.SetProgress(0.25f); };
    loader->AddonLoad("a");
    http.Last()->Succeed();
    Frame();
    EXPECT_EQ(rec.Events(), (Events{"start", "progress 0.25", "end Success"}));
}

TEST_F(AddonLoaderTest, NewLoadWhileOneRunsAbortsItAndBothEndInOrder) {
    loader->AddonLoad("old");
    Frame();
    auto oldRequest = http.Last();
    // Drops the old load's start and progress, so the list below begins with the new load.
    rec.Clear();
    loader->AddonLoad("new");
    // The old request is aborted inside the second AddonLoad, but its end event waits for the next
    // frame. That frame handles the old load first, which is why end Abort stands after the new
    // start and before progress 0.30.
    EXPECT_EQ(oldRequest->AbortCount(), 1);
    auto newRequest = http.Last();
    newRequest->SetProgress(0.3f);
    Frame();
    newRequest->Succeed();
    Frame();
    EXPECT_EQ(rec.Events(),
              (Events{"start", "progress 0.00", "end Abort", "progress 0.30", "end Success"}));
    EXPECT_TRUE(Notices().empty()) << "an abort shows no notice";
    EXPECT_EQ(reporter.Count(), 0u);
}

TEST_F(AddonLoaderTest, StopLoadingAddonEndsWithAbortAndNoNotice) {
    loader->AddonLoad("a");
    loader->StopLoadingAddon();
    Frame();
    EXPECT_EQ(rec.Events(), (Events{"start", "progress 0.00", "end Abort"}));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(AddonLoaderTest, CancelWhileNothingDownloadsLeavesTheNextConnectionFailureAlone) {
    // Cancel with no request ever made, and cancel just after a download ended: neither belongs to
    // the next download, whose real connection failure shows the no-connection notice.
    loader->StopLoadingAddon();
    // A cancel that was kept for later would turn this failure into an Abort and hide the notice.
    loader->AddonLoad("a");
    http.Last()->Fail(HttpResult::ConnectionError, "Couldn't connect");
    Frame();
    loader->AddonLoad("b");
    http.Last()->Succeed();
    loader->StopLoadingAddon();  // the transfer has ended; its routine sees it at the next frame
    Frame();
    loader->AddonLoad("c");
    http.Last()->Fail(HttpResult::ConnectionError, "Couldn't connect");
    Frame();
    EXPECT_EQ(rec.Events(),
              (Events{"start", "progress 0.00", "end ConnectionError", "start", "progress 0.00",
                      "end Success", "start", "progress 0.00", "end ConnectionError"}));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"connection/en", "connection/en"}));
}

TEST_F(AddonLoaderTest, EachAbortedLoadEndsWithAbortWhenLoadsFollowInOneFrame) {
    // Three loads in one frame: the first two are aborted by the next, the third fails for real.
    loader->AddonLoad("a");
    Frame();
    loader->AddonLoad("b");
    loader->AddonLoad("c");
    http.Last()->Fail(HttpResult::ConnectionError, "Couldn't connect");
    Frame();
    // Load a has two progress values, from its sending and from the frame after it, while b and c
    // have one each. The three ends then come in one frame, in the order of the loads; b never had
    // a frame of its own before it was aborted.
    EXPECT_EQ(rec.Events(),
              (Events{"start", "progress 0.00", "progress 0.00", "start", "progress 0.00", "start",
                      "progress 0.00", "end Abort", "end Abort", "end ConnectionError"}));
    EXPECT_EQ(http.Count(), 3u);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"connection/en"}));
    EXPECT_FALSE(loader->IsAddonLoading());
}

// One row of the outcome table. The name is more than a label: its prefix decides when the test
// runs script. errorLines and reports are expected separately, since an end can be reported
// without a log line.
struct OutcomeCase {
    const char* name;
    std::function<void(Platform::FakeHttpRequest&)> script;  // ends the request
    AddonLoadResult result;
    std::vector<std::string> notices;
    std::vector<std::string> errorLines;
    std::size_t reports;
};

class AddonLoaderOutcome : public AddonLoaderTest,
                           public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(AddonLoaderOutcome, MapsTheEndOfTheTransfer) {
    const OutcomeCase& c = GetParam();
    // The download file is set inside AddonLoad, so an exception from that call has to be prepared
    // while the request is created; http.Last() after AddonLoad would be too late.
    http.OnCreate = [&](Platform::FakeHttpRequest& r) {
        if (std::string(c.name).starts_with("setfile")) c.script(r);
    };
    loader->AddonLoad("a.mcaddon");
    if (!std::string(c.name).starts_with("setfile")) c.script(*http.Last());
    Frame();
    ASSERT_FALSE(rec.Events().empty());
    EXPECT_EQ(rec.Events().back(), std::string("end ") + AddonLoad::ToString(c.result));
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(log.Errors(), c.errorLines);
    EXPECT_EQ(reporter.Count(), c.reports);
}

// Protocol and data errors leave a log line of the state name and the text, plus a report. A full
// disk and an unexpected exception are reported without such a line. A refused connection and a
// denied permission only show their notice, and success shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, AddonLoaderOutcome,
    ::testing::Values(
        OutcomeCase{"success", [](auto& r) { r.Succeed(); }, AddonLoadResult::Success, {}, {}, 0},
        OutcomeCase{"protocol",
                    [](auto& r) { r.Fail(HttpResult::ProtocolError, "HTTP/1.1 404 Not Found"); },
                    AddonLoadResult::UnknownError,
                    {"unknown/en"},
                    {"ProtocolError HTTP/1.1 404 Not Found"},
                    1},
        OutcomeCase{"data",
                    [](auto& r) { r.Fail(HttpResult::DataProcessingError, "bad data"); },
                    AddonLoadResult::UnknownError,
                    {"unknown/en"},
                    {"DataProcessingError bad data"},
                    1},
        OutcomeCase{"connection",
                    [](auto& r) { r.Fail(HttpResult::ConnectionError, "refused"); },
                    AddonLoadResult::ConnectionError,
                    {"connection/en"},
                    {},
                    0},
        OutcomeCase{"diskfull",
                    [](auto& r) {
                        // The exception keeps its type inside the exception_ptr. The request
                        // throws it when its state is read, so this row covers a failure met while
                        // polling and not one at the start.
                        r.ThrowOnState(
                            std::make_exception_ptr(Platform::IoError("No space left on device")));
                    },
                    AddonLoadResult::DiskIsFull,
                    {"diskFull/en"},
                    {},
                    1},
        OutcomeCase{"setfile-noaccess",
                    [](auto& r) {
                        r.ThrowOnSetDownloadFile(std::make_exception_ptr(
                            Platform::UnauthorizedAccessError("Permission denied")));
                    },
                    AddonLoadResult::NoAccess,
                    {"noAccess/en"},
                    {},
                    0},
        OutcomeCase{"setfile-other",
                    [](auto& r) {
                        // An exception of no known kind must still end the load, as UnknownError.
                        r.ThrowOnSetDownloadFile(
                            std::make_exception_ptr(std::runtime_error("odd")));
                    },
                    AddonLoadResult::UnknownError,
                    {"unknown/en"},
                    {},
                    1}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in such names, so
        // setfile-noaccess becomes setfilenoaccess.
        std::string n = info.param.name;
        std::erase(n, '-');
        return n;
    });

TEST_F(AddonLoaderTest, LastOutcomeIsTheResultTheAddressAskedForAndWhyOfTheLoadThatEnded) {
    using AddonLoad::AddonLoadOutcome;
    const std::string at = "https://example.test/addons/";
    // What the outcome was when each end was raised: it is set before the handlers run.
    std::vector<AddonLoadOutcome> atEnd;
    loader->OnModLoadEnd.Add([&](AddonLoadResult) { atEnd.push_back(*loader->LastOutcome()); });
    // script is null for the row whose name is refused: no request exists there to act on. The
    // c.mcaddon row ignores the request and cancels through the loader instead.
    struct Case {
        const char* name;                                        // the add-on loaded
        std::function<void(Platform::FakeHttpRequest&)> script;  // ends its request; none: refused
        AddonLoadOutcome outcome;
    };
    // In order: a failure's reason does not stay for the success or the cancel after it.
    const std::vector<Case> cases{
        {"My Pack.mcaddon",
         [](auto& r) { r.Fail(HttpResult::ProtocolError, "HTTP/1.1 404 Not Found"); },
         {AddonLoadResult::UnknownError, at + "My%20Pack.mcaddon", "HTTP/1.1 404 Not Found"}},
        {"a.mcaddon",
         [](auto& r) { r.Succeed(); },
         {AddonLoadResult::Success, at + "a.mcaddon", ""}},
        {"b.mcaddon",
         [](auto& r) { r.Fail(HttpResult::ConnectionError, "refused"); },
         {AddonLoadResult::ConnectionError, at + "b.mcaddon", "refused"}},
        {"c.mcaddon",
         [this](auto&) { loader->StopLoadingAddon(); },
         {AddonLoadResult::Abort, at + "c.mcaddon", ""}},
        {"d.mcaddon",
         [](auto& r) {
             r.ThrowOnState(std::make_exception_ptr(Platform::IoError("No space left on device")));
         },
         {AddonLoadResult::DiskIsFull, at + "d.mcaddon", "No space left on device"}},
        {"maps/settings.db",
         nullptr,
         {AddonLoadResult::UnknownError, at + "maps/settings.db",
          "the add-on location '" + at +
              "maps/settings.db' would be stored as \"settings.db\", a name the app keeps for the "
              "settings store; nothing was downloaded"}},
    };
    EXPECT_FALSE(loader->LastOutcome()) << "no load has ended yet";
    std::vector<AddonLoadOutcome> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t requests = http.Count();
        loader->AddonLoad(c.name);
        if (c.script) c.script(*http.Last());
        EXPECT_EQ(http.Count(), requests + (c.script ? 1 : 0));
        Frame();
        EXPECT_EQ(loader->LastOutcome(), c.outcome);
        expected.push_back(c.outcome);
    }
    // Comparing the whole lists also shows that each load raised exactly one end, in order.
    EXPECT_EQ(atEnd, expected);

    // From the packaged assets, and a load aborted by a newer one: each end carries its own load.
    loader->isLoadFromServer = false;
    atEnd.clear();
    loader->AddonLoad("old.mcaddon");
    loader->AddonLoad("new.mcaddon");
    http.Last()->Fail(HttpResult::ProtocolError, "File not found: x");
    Frame();
    // For packaged add-ons the outcome holds a plain path on disk in place of a URL.
    const std::string assets = (dir.Path() / "assets").string() + "/";
    EXPECT_EQ(atEnd,
              (std::vector<AddonLoadOutcome>{
                  {AddonLoadResult::Abort, assets + "old.mcaddon", ""},
                  {AddonLoadResult::UnknownError, assets + "new.mcaddon", "File not found: x"}}));
}

TEST_F(AddonLoaderTest, ReportsOfProtocolErrorsCarryTheErrorTextAndStateName) {
    loader->AddonLoad("a");
    http.Last()->Fail(HttpResult::ProtocolError, "HTTP/1.1 500 Internal Server Error");
    Frame();
    ASSERT_EQ(reporter.Count(), 1u);
    const auto report = reporter.Reports().at(0);
    EXPECT_EQ(report.condition, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(report.stackTrace, "ProtocolError");
}

TEST_F(AddonLoaderTest, SourceEscapesEachSegmentOfTheNameAndStoresItUnderItsLastSegmentAsGiven) {
    struct Case {
        std::string serverPath, name, location, stored;
    };
    // Escaping works byte by byte within a segment, and the slashes between segments stay: dir
    // #1/100%.mcaddon gives dir%20%231/100%25.mcaddon, and the two UTF-8 bytes c3 a9 give %C3%A9.
    // In 50%off%2.mcaddon% no percent sign is followed by two hexadecimal digits, so all three
    // become %25; in %zz%4g%%41.mcaddon just the last one begins an escape and stays.
    const std::vector<Case> cases{
        // The server path is joined as written (a trailing "/" doubles the separator).
        {"https://example.test/addons/", "maps/castle.mcworld",
         "https://example.test/addons//maps/castle.mcworld", "castle.mcworld"},
        {"https://example.test/addons", "My Pack.mcaddon",
         "https://example.test/addons/My%20Pack.mcaddon", "My Pack.mcaddon"},
        {"https://example.test/a", "what?.mcpack", "https://example.test/a/what%3F.mcpack",
         "what?.mcpack"},
        {"https://example.test/a", "dir #1/100%.mcaddon",
         "https://example.test/a/dir%20%231/100%25.mcaddon", "100%.mcaddon"},
        {"https://example.test/a?x=1", "p+q.mcaddon", "https://example.test/a?x=1/p%2Bq.mcaddon",
         "p+q.mcaddon"},
        {"https://example.test/a", "caf\xc3\xa9.mcaddon",
         "https://example.test/a/caf%C3%A9.mcaddon", "caf\xc3\xa9.mcaddon"},
        // A name written escaped already is asked for as written and stored under that name, as
        // before; only a "%" that begins no escape is escaped itself.
        {"https://example.test/a", "My%20Addon.mcaddon",
         "https://example.test/a/My%20Addon.mcaddon", "My%20Addon.mcaddon"},
        {"https://example.test/a", "maps%2fcaf%c3%a9/x%2B y.mcaddon",
         "https://example.test/a/maps%2fcaf%c3%a9/x%2B%20y.mcaddon", "x%2B y.mcaddon"},
        {"https://example.test/a", "50%off%2.mcaddon%",
         "https://example.test/a/50%25off%252.mcaddon%25", "50%off%2.mcaddon%"},
        {"https://example.test/a", "%zz%4g%%41.mcaddon",
         "https://example.test/a/%25zz%254g%25%41.mcaddon", "%zz%4g%%41.mcaddon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loader->serverPath = c.serverPath;
        loader->AddonLoad(c.name);
        EXPECT_EQ(http.Last()->Location(), c.location);
        EXPECT_EQ(http.Last()->DownloadFile(), DataPath(c.stored));
    }

    loader->isLoadFromServer = false;
    loader->AddonLoad("pack.mcaddon");
    EXPECT_EQ(http.Last()->Location(), (dir.Path() / "assets" / "pack.mcaddon").string());
}

TEST_F(AddonLoaderTest, EveryStoredAddonOpensWhateverItsName) {
    InstallGame();
    for (const std::string name :
         {"pack.mcaddon", "maps/castle.mcworld", "My Pack.mcaddon", "a/b/what?.mcpack"}) {
        SCOPED_TRACE(name);
        java.ClearCalls();
        loader->SetModName(name);
        // Without an argument AddonLoad takes the name given to SetModName, the one OpenAddon uses
        // too.
        loader->AddonLoad();
        http.Last()->Succeed("add-on bytes");
        Frame();
        ASSERT_EQ(rec.Events().back(), "end Success");
        loader->OpenAddon();
        const auto calls = java.CallsOf("CallStaticVoid");
        ASSERT_EQ(calls.size(), 1u) << testing::PrintToString(Notices());
        EXPECT_EQ(calls[0].args.at(1), http.Last()->DownloadFile());
        // Loading and opening have to work out the same stored path: for a/b/what?.mcpack it is
        // what?.mcpack directly in the data directory.
        EXPECT_EQ(calls[0].args.at(1), DataPath(std::filesystem::path(name).filename().string()));
    }
}

// A name is refused when its last segment is empty, a single dot or two dots, when it holds a NUL
// byte, or when it is too long to be a file name. The s suffix on the literals keeps the text
// after a NUL, where a plain C string would end.
TEST_F(AddonLoaderTest, NameThatNamesNoFileIsRefusedAndNothingIsRequested) {
    using namespace std::string_literals;
    // A NUL byte cuts the path short for the operating system: "\0x.mcaddon" would be stored
    // onto the data directory itself, "a\0b" under another name; a name longer than 255 bytes ended
    // as a full disk (both found by the add-on source fuzzer).
    for (const std::string& name : {""s, "."s, ".."s, "maps/"s, "maps/.."s, "\0x.mcaddon"s,
                                    "a\0b.mcaddon"s, "maps\0/x.mcaddon"s, std::string(256, 'n')}) {
        SCOPED_TRACE(testing::PrintToString(name));
        rec.Clear();
        java.ClearCalls();
        reporter.Clear();
        log.Clear();
        loader->AddonLoad(name);
        Frame();
        // No progress event stands between the two, because no request was made that could have a
        // progress.
        EXPECT_EQ(rec.Events(), (Events{"start", "end UnknownError"}));
        EXPECT_EQ(Notices(), (std::vector<std::string>{"unknown/en"}));
        EXPECT_EQ(reporter.Count(), 1u);
        ASSERT_EQ(log.Errors().size(), 1u) << "the log says why";
        EXPECT_TRUE(log.Errors()[0].ends_with("; nothing was downloaded")) << log.Errors()[0];
    }
    EXPECT_EQ(http.Count(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "data"));
}

TEST_F(AddonLoaderTest, NameOfOneOfTheAppsOwnFilesIsRefusedWithALogLineAndTheFileKept) {
    // The app's files share the data directory with the add-on; on the phone's storage letters
    // match whatever their case.
    const struct {
        // name is what is asked for, stored its last segment, and what the words the log uses for
        // that file. maps/settings.db shows that a folder in front does not change the refusal,
        // since only the last segment would be kept.
        std::string name, stored, what;
    } cases[] = {
        {"settings.db", "settings.db", "the settings store"},
        {"Settings.DB", "Settings.DB", "the settings store"},
        {"maps/settings.db", "settings.db", "the settings store"},
        {"settings.db-wal", "settings.db-wal", "a file of the settings store"},
        {"settings.db-journal", "settings.db-journal", "a file of the settings store"},
        {"app.log", "app.log", "the log"},
        {"error-reports.jsonl", "error-reports.jsonl", "the error reports"},
        {"pack.mcaddon.a1B2c3.part", "pack.mcaddon.a1B2c3.part", "a partial download"},
        {"pack.mcaddon.a1B2c3.resume", "pack.mcaddon.a1B2c3.resume",
         "the resume record of a partial download"},
    };
    for (const bool fromServer : {true, false}) {
        loader->isLoadFromServer = fromServer;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + (fromServer ? " from the server" : " from the assets"));
            // The file is there with known content before the load, so an overwrite or a removal
            // would show in the ReadFile below.
            WriteFile(DataPath(c.stored), "the app's own");
            rec.Clear();
            java.ClearCalls();
            reporter.Clear();
            log.Clear();
            loader->AddonLoad(c.name);
            Frame();
            EXPECT_EQ(rec.Events(), (Events{"start", "end UnknownError"}));
            EXPECT_EQ(Notices(), (std::vector<std::string>{"unknown/en"}));
            EXPECT_EQ(reporter.Count(), 1u);
            ASSERT_EQ(log.Errors().size(), 1u);
            // The line quotes the stored name as it was spelled, so Settings.DB keeps its capitals
            // although the match ignores case.
            EXPECT_NE(log.Errors()[0].find("would be stored as \"" + c.stored +
                                           "\", a name the app keeps for " + c.what +
                                           "; nothing was downloaded"),
                      std::string::npos)
                << log.Errors()[0];
            EXPECT_EQ(ReadFile(DataPath(c.stored)), "the app's own");
            // Two rows share settings.db and both sources go through the list, so each case
            // removes its file and starts from the same state.
            std::filesystem::remove(DataPath(c.stored));
        }
    }
    EXPECT_EQ(http.Count(), 0u);
}

TEST_F(AddonLoaderTest, OpenNeverHandsOneOfTheAppsOwnFilesToTheGame) {
    InstallGame();
    for (const std::string name : {"settings.db", "APP.LOG", "x.mcaddon.a1B2c3.part"}) {
        SCOPED_TRACE(name);
        java.ClearCalls();
        // The file exists and the game is installed, so the name alone is what makes OpenAddon
        // answer that the file is gone.
        WriteFile(DataPath(name), "the app's own");
        loader->SetModName(name);
        loader->OpenAddon();
        EXPECT_EQ(Notices(), (std::vector<std::string>{"fileGone/en"}));
        EXPECT_TRUE(java.CallsOf("CallStaticVoid").empty());
    }
}

TEST_F(AddonLoaderTest, EmptyNameEndsInUnknownErrorFromTheServerAndFromTheAssets) {
    for (const bool fromServer : {true, false}) {
        SCOPED_TRACE(fromServer);
        rec.Clear();
        java.ClearCalls();
        loader->isLoadFromServer = fromServer;
        loader->AddonLoad();
        Frame();
        EXPECT_EQ(rec.Events(), (Events{"start", "end UnknownError"}));
        EXPECT_EQ(Notices(), (std::vector<std::string>{"unknown/en"}));
    }
    // The empty name ends as a result of the load and is not passed to the scene as a failed hook.
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(http.Count(), 0u);
}

TEST_F(AddonLoaderTest, NoticeFollowsTheCurrentLanguageWithEnglishFallback) {
    Language::NowLanguage::Instance().SetLanguage(LanguageId::Portuguese);
    loader->AddonLoad("a");
    http.Last()->Fail(HttpResult::ConnectionError, "x");
    Frame();
    // The notices have no Indonesian text, so the English one is taken. The same loader is used
    // after the change, which shows that the language is looked up when the notice is shown and
    // not when the loader is created.
    Language::NowLanguage::Instance().SetLanguage(LanguageId::Indonesian);
    loader->AddonLoad("a");
    http.Last()->Fail(HttpResult::ConnectionError, "x");
    Frame();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"connection/pt", "connection/en"}));
    EXPECT_TRUE(log.Contains("connection/pt")) << "a shown notice is also logged";
}

class AddonLoaderNoProgress : public LoaderTest {
protected:
    // Passing false gives a loader without progress reports, so the test below sees a start and an
    // end and nothing between.
    AddonLoaderNoProgress() : LoaderTest(false) {}
};

TEST_F(AddonLoaderNoProgress, StillLoadsAndRaisesBothEvents) {
    Frame();
    loader->AddonLoad("a");
    http.Last()->Succeed();
    Frame();
    EXPECT_EQ(rec.Events(), (Events{"start", "end Success"}));
}

// ---- OpenAddon -------------------------------------------------------------------------------

TEST_F(AddonLoaderTest, OpenWithoutStoredFileShowsFileGoneEvenWithoutTheGame) {
    // File and game are both absent, and the notice is about the file: the stored file is looked
    // for before the game.
    loader->SetModName("pack.mcaddon");
    loader->OpenAddon();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"fileGone/en"}));
    EXPECT_TRUE(java.CallsOf("CallStaticVoid").empty());
}

TEST_F(AddonLoaderTest, OpenWithFileButNoGameShowsNotInstalledAndCallsNoPlugin) {
    loader->SetModName("pack.mcaddon");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before OpenAddon looks for it.
    std::ofstream(DataPath("pack.mcaddon")) << "x";
    loader->OpenAddon();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"notInstalled/en"}));
    EXPECT_TRUE(java.CallsOf("CallStaticVoid").empty());
}

TEST_F(AddonLoaderTest, OpenHandsTheStoredFileToTheContentOpener) {
    loader->SetModName("pack.mcaddon");
    std::ofstream(DataPath("pack.mcaddon")) << "x";
    InstallGame();
    loader->OpenAddon();
    // Opened twice to tell what is looked up once from what is looked up each time: one FindClass
    // for the plugin plus two for the player make the three below.
    loader->OpenAddon();
    const auto calls = java.CallsOf("CallStaticVoid");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].className, AddonLoad::AndroidContentOpenerWrapper::PluginClass);
    EXPECT_EQ(calls[0].member, "OpenContent");
    EXPECT_EQ(calls[0].args,
              (std::vector<std::string>{"<android.app.Activity>", DataPath("pack.mcaddon")}));
    EXPECT_EQ(java.CallsOf("FindClass").size(), 3u)
        << "the plugin class once, the player class at each call (for the activity of the moment)";
    EXPECT_TRUE(Notices().empty());
}

TEST_F(AddonLoaderTest, OpenWhosePluginThrowsShowsUnknownErrorAndReportsOnce) {
    loader->SetModName("pack.mcaddon");
    std::ofstream(DataPath("pack.mcaddon")) << "x";
    InstallGame();
    java.ThrowOnMethod(AddonLoad::AndroidContentOpenerWrapper::PluginClass, "OpenContent",
                       "java.lang.SecurityException: denied");
    EXPECT_NO_THROW(loader->OpenAddon());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"unknown/en"}));
    ASSERT_EQ(reporter.Count(), 1u);
    EXPECT_NE(reporter.Reports()[0].message.find("denied"), std::string::npos);
}

TEST_F(AddonLoaderTest, OpenSaysHowItEndedWithTheNoticeItShowed) {
    using AddonLoad::AddonOpenResult;
    const struct {
        const char* name;
        // The rows build on each other: files written and the game installed stay for the rows
        // after. The rows without the file and without the game must therefore come first, and the
        // last row relies on the game from the row before.
        std::function<void()> arrange;  // after the notices and calls of the case before are gone
        AddonOpenResult result;
        std::vector<std::string> notices;
    } cases[] = {
        {"no stored file", [] {}, AddonOpenResult::FileMissing, {"fileGone/en"}},
        {"one of the app's own files",
         [&] { WriteFile(DataPath("settings.db"), "own"); },
         AddonOpenResult::FileMissing,
         {"fileGone/en"}},
        {"no game",
         [&] { WriteFile(DataPath("pack.mcaddon"), "x"); },
         AddonOpenResult::GameNotInstalled,
         {"notInstalled/en"}},
        {"handed over",
         [&] {
             WriteFile(DataPath("pack.mcaddon"), "x");
             InstallGame();
         },
         AddonOpenResult::Opened,
         {}},
        {"the opener fails",
         [&] {
             WriteFile(DataPath("pack.mcaddon"), "x");
             java.ThrowOnMethod(AddonLoad::AndroidContentOpenerWrapper::PluginClass, "OpenContent",
                                "java.lang.SecurityException: denied");
         },
         AddonOpenResult::Failed,
         {"unknown/en"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        java.ClearCalls();
        c.arrange();
        // Compared by text, so this literal has to stay equal to the name of its row.
        loader->SetModName(std::string(c.name) == "one of the app's own files" ? "settings.db"
                                                                               : "pack.mcaddon");
        EXPECT_EQ(loader->OpenAddon(), c.result);
        EXPECT_EQ(Notices(), c.notices);
    }

    // A loader whose creation failed has no notice to show: an error line says why.
    auto& object = scene.CreateObject("Broken");
    AddonLoader broken;
    // A negative size is refused at creation, while 0 means that no size is expected.
    broken.modSize = -1;
    object.Attach(broken.Clone());  // the scene is created: the creation hook runs now
    ASSERT_EQ(failures.size(), 1u);
    // The component stays attached after its creation failed, so it can still be called, and
    // OpenAddon has to answer without any notice to show.
    AddonLoader& created = object.RequireComponent<AddonLoader>("AddonLoader");
    java.ClearCalls();
    log.Clear();
    EXPECT_EQ(created.OpenAddon(), AddonOpenResult::NotCreated);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
}

// ---- Notices and the native plugin ----------------------------------------------------------

TEST_F(AddonLoaderTest, NoticeWithNeitherLanguageNorEnglishFailsAndShowsNothing) {
    // The box has a text for Portuguese only. With another current language and no English to fall
    // back on, Show throws instead of showing an empty notice.
    UI::MessageBox box({{LanguageId::Portuguese, "só"}});
    EXPECT_THROW(box.Show(), std::out_of_range);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(AddonLoaderTest, DuplicateLanguageInANoticeListFailsTheLoaderCreation) {
    auto& object = scene.CreateObject("Broken");
    AddonLoader broken;
    // One language given twice is an error at creation and not a silent choice between a and b.
    broken.unknownErrorMessageBoxLocalizedStrings = {{LanguageId::English, "a"},
                                                     {LanguageId::English, "b"}};
    object.Attach(broken.Clone());  // the scene is created: the creation hook runs now
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("same key"), std::string::npos);
}

TEST_F(AddonLoaderTest, PluginThatCannotBeMadeFailsEachShowAndReleasesTheActivityEachTime) {
    // The notice plugin's constructor throws, so no object is ever made. A wrapper that kept the
    // failed attempt would call NewObject once; each Show starts again and gives back what it had
    // taken.
    java.ThrowOnNewObject(UI::NativeMessageBoxShowerWrapper::PluginClass,
                          "java.lang.RuntimeException: no looper");
    for (int i = 0; i < 2; ++i) {
        try {
            UI::NativeMessageBoxShowerWrapper::Show("hello");
            FAIL() << "expected the plugin error";
        } catch (const Platform::JavaError& e) {
            EXPECT_NE(std::string(e.what()).find("no looper"), std::string::npos);
        }
    }
    EXPECT_EQ(java.CallsOf("NewObject").size(), 2u)
        << "tried again with the activity of the moment";
    EXPECT_EQ(java.CallsOf("Release").size(), 4u) << "the player class and the activity, each time";
    EXPECT_TRUE(Notices().empty());
}

TEST_F(AddonLoaderTest, OpenStillReportsWhenTheUnknownErrorNoticeFailsToo) {
    loader->SetModName("pack.mcaddon");
    std::ofstream(DataPath("pack.mcaddon")) << "x";
    InstallGame();
    java.ThrowOnMethod(AddonLoad::AndroidContentOpenerWrapper::PluginClass, "OpenContent",
                       "open failed");
    // Now the notice about the first failure fails too. The opener's error goes to the reporter
    // and the notice's error to the log, so neither hides the other.
    java.ThrowOnNewObject(UI::NativeMessageBoxShowerWrapper::PluginClass, "no notices here");
    EXPECT_NO_THROW(loader->OpenAddon());
    ASSERT_EQ(reporter.Count(), 1u);
    EXPECT_NE(reporter.Reports()[0].message.find("open failed"), std::string::npos);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("no notices here"), std::string::npos);
}

TEST_F(AddonLoaderTest, TheScenesSizeAndHashAndTheKindsCheckGoWithTheRequest) {
    loader->modSize = 1234;
    loader->modSha256 = std::string(64, 'a');
    loader->AddonLoad("pack.mcaddon");
    const auto check = http.Last()->Check();
    EXPECT_EQ(check.size, std::optional<std::uint64_t>(1234));
    EXPECT_EQ(check.sha256, std::string(64, 'a'));
    EXPECT_TRUE(check.content) << "a file of the game's kinds is looked into";
    // Zero and an empty text mean that nothing is expected, so the request gets no size and no
    // hash.
    loader->modSize = 0;
    loader->modSha256.clear();
    loader->AddonLoad("readme.txt");
    EXPECT_FALSE(http.Last()->Check().size);
    EXPECT_TRUE(http.Last()->Check().sha256.empty());
    EXPECT_FALSE(http.Last()->Check().content) << "other names only by size and hash";
    // DataPath of an empty name ends in a separator, which is cut off to give the bare directory.
    // One entry after two loads shows that loading does not clean up again.
    EXPECT_EQ(http.LeftoverDirectories(),
              (std::vector<std::string>{DataPath("").substr(0, DataPath("").size() - 1)}))
        << "leftovers of earlier downloads are removed once, at creation";
}

TEST_F(AddonLoaderTest, AHashThatIsNoSha256FailsTheLoadersCreation) {
    // Too short, the right length with a g that is no hexadecimal digit, and one digit too few.
    for (const std::string& bad :
         {std::string("abc"), std::string(64, 'g'), std::string(63, '0')}) {
        SCOPED_TRACE(bad);
        failures.clear();
        auto& object = scene.CreateObject("Broken");
        AddonLoader broken;
        broken.modSha256 = bad;
        object.Attach(broken.Clone());
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find("modSha256 must be 64 hexadecimal digits"), std::string::npos)
            << failures[0];
    }
}

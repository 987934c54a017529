// What the user gets is the add-on: the loader over real curl against a local server checks the
// file before Success, takes up a broken download where it stopped, and leaves nothing behind in
// the data directory but the add-on. Each case checks the result, the notice, the log and report
// lines and the data directory's exact contents.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "addon_load/RealApp.h"
#include "platform/posix/Sha256.h"
#include "support/Files.h"
#include "support/LocalHttpServer.h"
#include "support/ZipArchives.h"

using namespace AddonLoadTests;
using namespace TestSupport;
using Route = LocalHttpServer::Route;
namespace fs = std::filesystem;

namespace {

// Unlike any body the tests serve, so reading it back after a failed load proves that the stored
// file was not touched.
constexpr const char* kEarlier = "the add-on as an earlier install stored it";

std::string Gzip(const std::string& data) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own,
    // as Content-Encoding: gzip means.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the whole output, so one deflate call with Z_FINISH is enough
    // and no loop is needed; the string is cut to total_out afterwards.
    std::string out(deflateBound(&z, data.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string Sha256Of(const std::string& data) {
    Platform::Sha256 hash;
    hash.Update(data.data(), data.size());
    return hash.HexDigest();
}

Route WithHeader(Route route, std::string name, std::string value) {
    route.headers.emplace_back(std::move(name), std::move(value));
    return route;
}

// The etag is passed with its quotes, since the If-Range header of a resumed request carries them
// too.
Route Ranged(Route route, std::string etag) {
    route.ranges = true;
    route.etag = std::move(etag);
    return route;
}

// The names in the data directory, with the random part of partial files shown as "*".
std::vector<std::string> Contents(const std::string& dir) {
    std::vector<std::string> names;
    for (std::string name : ListDirectory(dir)) {
        for (const char* suffix : {".part", ".resume"}) {
            // The 7 is a dot and six random characters. For "pack.mcaddon.Ab12Cd.part" (24
            // characters) the tail is 5 + 7 = 12, so the 7 characters from position 12 become ".*"
            // and the name reads "pack.mcaddon.*.part".
            const std::size_t tail = std::string(suffix).size() + 7;
            // A name no longer than the tail has nothing before its random part and stays as it
            // is; this also keeps the subtraction from wrapping below zero.
            if (name.ends_with(suffix) && name.size() > tail)
                name.replace(name.size() - tail, 7, ".*");
        }
        names.push_back(name);
    }
    // Sorted so that the expected lists can be written in a fixed order, whatever order the
    // directory is read in.
    std::sort(names.begin(), names.end());
    return names;
}

// One answer that the loader must refuse. An empty scene function means that the loader is told
// neither size nor hash, so the file's own content or headers must give it away.
struct Refusal {
    const char* name;
    Route route;
    std::function<void(AddonLoader&, const std::string& body)> scene;  // sets what the scene knows
    const char* reason;  // the start of the error text
};

}  // namespace

TEST(AddonDelivery, FilesThatAreNotTheAddonEndInUnknownErrorAndKeepTheEarlierFile) {
    const std::string addon = AddonArchive(64 * 1024);
    // Each case fails a different check, which its reason tells apart. The truncated zip loses its
    // second half and with it the central directory, which a zip keeps at its end. The reasons are
    // only beginnings, because what follows varies, such as the hash found; "The file is 6" relies
    // on an archive of about 64 KiB having a size that starts with that digit.
    const std::vector<Refusal> cases{
        {"web page",
         WithHeader(Route::Body("<html><body>Sign in to the Wi-Fi</body></html>"), "Content-Type",
                    "text/html; charset=utf-8"),
         {},
         "the server sent a web page (text/html), not the add-on"},
        {"zip without a pack",
         Route::Body(MakeZip({{"pack/readme.txt", "no manifest here"}})),
         {},
         "the add-on holds no pack"},
        {"truncated zip",
         Route::Body(addon.substr(0, addon.size() / 2)),
         {},
         "the file is not a readable zip archive"},
        {"compressed answer",
         WithHeader(Route::Body(Gzip(addon)), "Content-Encoding", "gzip"),
         {},
         "The server sent the file compressed (Content-Encoding: gzip)"},
        {"wrong hash", Route::Body(addon),
         [](AddonLoader& l, const std::string&) { l.modSha256 = std::string(64, '0'); },
         "The file's SHA-256 is "},
        {"wrong size", Route::Body(addon),
         [](AddonLoader& l, const std::string& body) {
             // One byte off is enough: the size must match exactly, though the archive itself is
             // good.
             l.modSize = static_cast<int>(body.size()) + 1;
         },
         "The file is 6"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // A server and an app for each case, so that the results, notices, log and reports checked
        // below start out empty.
        LocalHttpServer server;
        server.Serve("/a/pack.mcaddon", c.route);
        RealApp app(server.Url("/a"));
        // Stored under the very name that is loaded, so a loader that wrote in place, or moved the
        // file before checking it, would destroy it.
        WriteFile(app.platform.DataPath("pack.mcaddon"), kEarlier);
        // Calling an empty std::function throws, so the cases without a setup are skipped here.
        if (c.scene) c.scene(*app.loader, addon);
        app.loader->AddonLoad("pack.mcaddon");
        ASSERT_TRUE(app.RunUntilEnded());
        EXPECT_EQ(app.results.at(0), AddonLoadResult::UnknownError);
        EXPECT_EQ(app.Notices(), (std::vector<std::string>{"unknown/en"}));
        const auto errors = app.platform.log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(std::string("DataProcessingError ") + c.reason))
            << errors[0];
        EXPECT_NE(errors[0].find(server.Url("/a/pack.mcaddon")), std::string::npos)
            << "names the address";
        // A refused file is reported once, unlike a broken connection, which the later tests
        // expect to leave no report.
        ASSERT_EQ(app.platform.reporter.Count(), 1u);
        EXPECT_TRUE(app.platform.reporter.Reports()[0].condition.starts_with(c.reason));
        EXPECT_EQ(app.platform.reporter.Reports()[0].stackTrace, "DataProcessingError");
        EXPECT_EQ(ReadFile(app.platform.DataPath("pack.mcaddon")), kEarlier);
        // A refused download leaves no partial file or record either: resuming it would only bring
        // the same wrong bytes again.
        EXPECT_EQ(Contents(app.DataDir()), (std::vector<std::string>{"pack.mcaddon"}));
    }
}

TEST(AddonDelivery, TheAddonWithItsSizeAndHashAndEachKindOfTheGameArrive) {
    struct Case {
        const char* name;
        std::string body;
        bool giveSizeAndHash;
    };
    // The world has its level.dat inside a folder and the template at the top, and both must pass.
    // The text file passes although it is no zip, since its name is not of a kind that is checked
    // as an archive. The cases without size and hash show that both are optional.
    const std::vector<Case> cases{
        {"pack.mcaddon", AddonArchive(256 * 1024), true},
        {"pack.mcpack", MakeZip({{"manifest.json", "{}"}}), false},
        {"world.mcworld", MakeZip({{"My World/level.dat", "nbt"}, {"My World/db/CURRENT", "x"}}),
         true},
        {"template.mctemplate", MakeZip({{"level.dat", "nbt"}, {"manifest.json", "{}"}}), false},
        {"readme.txt", "not an archive, and not of the game's kinds", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server;
        server.Serve(std::string("/a/") + c.name, Route::Body(c.body));
        RealApp app(server.Url("/a"));
        if (c.giveSizeAndHash) {
            app.loader->modSize = static_cast<int>(c.body.size());
            app.loader->modSha256 = Sha256Of(c.body);
            for (char& ch : app.loader->modSha256)
                ch = static_cast<char>(std::toupper(ch));  // any case
        }
        app.loader->AddonLoad(c.name);
        ASSERT_TRUE(app.RunUntilEnded());
        EXPECT_EQ(app.results.at(0), AddonLoadResult::Success)
            << testing::PrintToString(app.platform.log.Errors());
        EXPECT_EQ(ReadFile(app.platform.DataPath(c.name)), c.body);
        EXPECT_EQ(Contents(app.DataDir()), (std::vector<std::string>{c.name}));
        EXPECT_TRUE(app.platform.log.Errors().empty());
    }
}

// Two installs in one app: the first breaks off and leaves a partial file with its record, the
// second meets one of four server behaviours and must still end with exactly the expected bytes.
TEST(AddonDelivery, ADownloadBrokenAt60PercentIsTakenUpWhereItStopped) {
    const std::string body = AddonArchive(1 << 20);
    // Multiplied before dividing, so little is lost to rounding: a body of exactly 1048576 bytes
    // would break at 629145.
    const std::size_t broken = body.size() * 6 / 10;
    struct Case {
        const char* name;
        Route second;          // what the server answers the next install
        std::string expected;  // the file stored in the end
        std::size_t requests;  // requests of the second install
        float firstProgressAtLeast;
    };
    const std::string other = AddonArchive(1 << 20, 'q');
    Route wrongRange = Ranged(Route::Body(other), "\"v2\"");
    // This server sends a part of the new file although the If-Range etag is the old one's.
    // Joining it to the kept bytes would mix two files, so the loader has to notice and ask again
    // for the whole, hence the two requests in its case.
    wrongRange.ignoresIfRange = true;
    // Only the first case can keep the old bytes, so only there must progress start near 0.6; the
    // bound of 0.59 leaves room for rounding. The others start over and accept any first value.
    const std::vector<Case> cases{
        {"ranges served", Ranged(Route::Body(body), "\"v1\""), body, 1, 0.59f},
        {"range ignored", Route::Body(body), body, 1, 0.0f},
        {"file changed (If-Range)", Ranged(Route::Body(other), "\"v2\""), other, 1, 0.0f},
        {"file changed (206 of another file)", wrongRange, other, 2, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server;
        server.Serve("/a/pack.mcaddon", Ranged(Route::DropAfter(body, broken), "\"v1\""));
        RealApp app(server.Url("/a"));
        app.loader->AddonLoad("pack.mcaddon");
        ASSERT_TRUE(app.RunUntilEnded());
        EXPECT_EQ(app.results.at(0), AddonLoadResult::ConnectionError);
        EXPECT_EQ(app.Notices(), (std::vector<std::string>{"connection/en"}));
        // Both files must outlive the failure: the part holds the bytes and the record tells what
        // they belong to.
        EXPECT_EQ(Contents(app.DataDir()),
                  (std::vector<std::string>{"pack.mcaddon.*.part", "pack.mcaddon.*.resume"}));

        server.Serve("/a/pack.mcaddon", c.second);
        // Set only now, since the first install ends before there is a whole file to check.
        app.loader->modSha256 = Sha256Of(c.expected);  // the bytes kept count in the hash
        std::vector<float> progress;
        app.loader->OnModProgressUpdate.Add([&](float p) { progress.push_back(p); });
        app.loader->AddonLoad("pack.mcaddon");
        // Results add up over the app's life, so this waits for the second one, which is then
        // found at index 1.
        ASSERT_TRUE(app.RunUntilEnded(2));
        EXPECT_EQ(app.results.at(1), AddonLoadResult::Success)
            << testing::PrintToString(app.platform.log.Errors());
        // Compared inside EXPECT_TRUE so that a mismatch does not print about a megabyte of binary
        // data.
        EXPECT_TRUE(ReadFile(app.platform.DataPath("pack.mcaddon")) == c.expected)
            << "not byte-identical";
        EXPECT_EQ(Contents(app.DataDir()), (std::vector<std::string>{"pack.mcaddon"}));
        const auto heads = server.RequestHeads("/a/pack.mcaddon");
        // The server's list still holds the first install's request at index 0, so the second
        // install's begin at index 1.
        ASSERT_EQ(heads.size(), 1 + c.requests);
        // Bytes 0 to broken - 1 are already there, so the first one missing has the offset broken
        // itself. The closing dash asks for all the rest.
        EXPECT_NE(heads[1].find("Range: bytes=" + std::to_string(broken) + "-"), std::string::npos)
            << heads[1];
        EXPECT_NE(heads[1].find("If-Range: \"v1\""), std::string::npos) << heads[1];
        // Offsets count bytes as they are sent, so a compressed answer would not line up with the
        // part already stored.
        EXPECT_NE(heads[1].find("Accept-Encoding: identity"), std::string::npos) << heads[1];
        if (c.requests == 2) {
            EXPECT_EQ(heads[2].find("Range:"), std::string::npos) << "asks for the whole file";
        }
        ASSERT_FALSE(progress.empty());
        EXPECT_GE(progress.front(), c.firstProgressAtLeast)
            << "progress starts from the bytes already there";
        EXPECT_TRUE(app.platform.log.Errors().empty());
        // Counts both installs: neither the broken connection nor the resume is reported.
        EXPECT_EQ(app.platform.reporter.Count(), 0u);
    }
}

TEST(AddonDelivery, WhatNoResumeCanUseIsRemovedAndCancelRemovesThePartialFile) {
    // A break from a server without ranges keeps nothing; the user's cancel of a resumable
    // download removes its partial file and record too.
    const std::string body = AddonArchive(512 * 1024);
    LocalHttpServer server;
    server.Serve("/a/plain.mcaddon", Route::DropAfter(body, 100000));
    // Stalls instead of dropping, so the download is still running when it is cancelled below.
    Route stalls = Ranged(Route::StallAfter(body, 100000), "\"v1\"");
    server.Serve("/a/ranged.mcaddon", stalls);
    RealApp app(server.Url("/a"));
    app.loader->AddonLoad("plain.mcaddon");
    ASSERT_TRUE(app.RunUntilEnded(1));
    EXPECT_EQ(app.results.at(0), AddonLoadResult::ConnectionError);
    EXPECT_TRUE(ListDirectory(app.DataDir()).empty());

    app.loader->AddonLoad("ranged.mcaddon");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames keep the scene going until both the part and its record are on disk; cancelling
    // earlier could pass without there being anything to remove. The deadline turns a download
    // that never gets there into a failed assertion instead of a hang.
    while (Contents(app.DataDir()).size() < 2 && std::chrono::steady_clock::now() < deadline)
        app.scene->Frame(kFrame);
    ASSERT_EQ(Contents(app.DataDir()),
              (std::vector<std::string>{"ranged.mcaddon.*.part", "ranged.mcaddon.*.resume"}));
    app.loader->StopLoadingAddon();
    ASSERT_TRUE(app.RunUntilEnded(2));
    EXPECT_EQ(app.results.at(1), AddonLoadResult::Abort);
    // The same kind of route keeps its files after a break, so it is the cancel that removes them
    // here.
    EXPECT_TRUE(ListDirectory(app.DataDir()).empty());
}

TEST(AddonDelivery, AServerThatDripsIsGivenUpByTheLowSpeedBound) {
    LocalHttpServer server;
    // 2.5 bytes a second: "alive" for a bound of 1 byte/s, far under 1 KiB/s.
    server.Serve("/a/pack.mcaddon",
                 Route::Trickle(AddonArchive(), 1, std::chrono::milliseconds(400)));
    Platform::CurlHttpOptions options;
    // Shortened so that the bound strikes quickly; the byte limit stays at its default.
    options.lowSpeedTimeSeconds = 1;
    // Pins the default that the test rests on: with a limit of 1 byte a second this server would
    // count as alive and the load would not be given up.
    ASSERT_EQ(options.lowSpeedLimitBytes, 1024);
    RealApp app(server.Url("/a"), {}, options);
    WriteFile(app.platform.DataPath("pack.mcaddon"), kEarlier);
    const auto start = std::chrono::steady_clock::now();
    app.loader->AddonLoad("pack.mcaddon");
    ASSERT_TRUE(app.RunUntilEnded());
    EXPECT_EQ(app.results.at(0), AddonLoadResult::ConnectionError);
    // At one byte every 400 ms, 15 seconds bring only some 37 bytes, so ending in time means being
    // given up, not finishing.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(app.Notices(), (std::vector<std::string>{"connection/en"}));
    EXPECT_EQ(app.platform.reporter.Count(), 0u);
    // This route offers no ranges, so the partial file is useless and goes, while the earlier
    // add-on stays.
    EXPECT_EQ(Contents(app.DataDir()), (std::vector<std::string>{"pack.mcaddon"}));
}

// Fills a data directory before any app exists, then lets the app's start sort it out. Whether a
// file goes depends on its name, mode, age and partner, and the files below differ in these one by
// one.
TEST(AddonDelivery, AtStartOnlyPartialFilesThatNoResumeCanUseAreRemoved) {
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    fs::create_directories(data);
    // The mode is set after writing, because the process's umask would otherwise decide it, and
    // the mode is one of the marks by which the app knows its own partial files.
    auto write = [&](const std::string& name, const std::string& content, fs::perms mode) {
        WriteFile(data + "/" + name, content);
        fs::permissions(data + "/" + name, mode);
    };
    const fs::perms ours = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms usual = ours | fs::perms::group_read | fs::perms::others_read;
    // A complete record: a heading, then url, etag and length. Its url names another file than the
    // pairs below do, and the young pair is still kept, so at start the two names need not agree.
    const std::string record =
        "addon-app partial download 1\nurl http://127.0.0.1:1/a/x.mcaddon\netag \"v1\"\nlength "
        "100\n";
    write("pack.mcaddon", "the stored add-on", usual);
    write("old.mcaddon.Ab12Cd.part", "left by an earlier version", ours);  // no record
    write("young.mcaddon.Ef34Gh.part", "kept for a resume", ours);
    write("young.mcaddon.Ef34Gh.resume", record, ours);
    write("stale.mcaddon.Ij56Kl.part", "too old to resume", ours);
    write("stale.mcaddon.Ij56Kl.resume", record, ours);
    write("orphan.mcaddon.Mn78Op.resume", record, ours);  // its part is gone
    // Named just like a leftover without a record, so only its wider mode saves it from removal.
    write("users.mcaddon.Qr90St.part", "a file of the user's, not 0600", usual);
    write("notes.Uv12Wx.resume", "a file of the user's, not a record", ours);
    write("bad.mcaddon.Yz34Ab.part", "its record does not read", ours);
    // Has the right heading but no etag or length, so it cannot serve a resume, and the part
    // beside it goes with it.
    write("bad.mcaddon.Yz34Ab.resume", "addon-app partial download 1\nurl x\n", ours);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 8);
    // Only the part is made eight days old while its record stays fresh, so the age that counts is
    // the part's, and both files must go.
    fs::last_write_time(data + "/stale.mcaddon.Ij56Kl.part", old);

    // Creating the app is the whole action: the cleaning happens during its start, and nothing is
    // loaded.
    RealApp app("http://127.0.0.1:1/a", data);
    // Of the eleven files written six are gone: the part without a record, the stale pair, the
    // orphaned record and the bad pair.
    EXPECT_EQ(Contents(data),
              (std::vector<std::string>{"notes.*.resume", "pack.mcaddon", "users.mcaddon.*.part",
                                        "young.mcaddon.*.part", "young.mcaddon.*.resume"}));
    EXPECT_TRUE(app.platform.log.Errors().empty());
}

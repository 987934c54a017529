// The terminal's line for a failed install: the address as it was asked for and the reason of
// the load that failed, through a real loader against the local server and through the binary.
#include "app/DownloadFailures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "addon_load/RealApp.h"
#include "support/AppProcess.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

using namespace AddonLoadTests;
using namespace TestSupport;
using testing::HasSubstr;
using testing::Not;

namespace {

// The lines written so far to a real file.
std::vector<std::string> LinesOf(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::vector<std::string> lines;
    std::string line;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c != '\n') {
            line += static_cast<char>(c);
        } else {
            lines.push_back(line);
            line.clear();
        }
    }
    std::fseek(file, 0, SEEK_END);
    return lines;
}

}  // namespace

TEST(DownloadFailures, EachLineNamesTheAddressAskedForAndTheReasonOfThatLoad) {
    LocalHttpServer server;
    RealApp app(server.Url("/a"));
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(stream);
    App::DownloadFailures failures(*app.loader, stream.get());
    // The loads name other add-ons than ModName, as wiring can.
    app.loader->SetModName("pack.mcaddon");

    app.loader->AddonLoad("My Addon.mcaddon");
    ASSERT_TRUE(app.RunUntilEnded(1));
    // Refused before any request: the reason is the refusal's, not the earlier request's.
    app.loader->AddonLoad("settings.db");
    ASSERT_TRUE(app.RunUntilEnded(2));

    const std::vector<std::string> lines = LinesOf(stream.get());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0],
                HasSubstr("addon-app: the download of " + server.Url("/a/My%20Addon.mcaddon") +
                          " failed (UnknownError): "));
    EXPECT_THAT(lines[0], HasSubstr("404"));
    EXPECT_THAT(lines[1], HasSubstr("addon-app: the download of " + server.Url("/a/settings.db") +
                                    " failed (UnknownError): "));
    EXPECT_THAT(lines[1], HasSubstr("would be stored as \"settings.db\", a name the app keeps for "
                                    "the settings store; nothing was downloaded"));
    EXPECT_THAT(lines[1], Not(HasSubstr("404")));
    EXPECT_EQ(server.RequestCount("/a/My%20Addon.mcaddon"), 1);
}

TEST(DownloadFailures, TheBinaryNamesTheEscapedAddressItAskedFor) {
    LocalHttpServer server;
    TempDir dir;
    const AppProcess::Exit r = RunAppToEnd(
        {"--headless", "--fast", "--no-progress", "--server", server.Url("/files"), "--addon",
         "dir #1/My Addon.mcaddon", "--data-dir", (dir.Path() / "data").string()},
        dir.Path());
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_THAT(r.err, HasSubstr("addon-app: the download of " +
                                 server.Url("/files/dir%20%231/My%20Addon.mcaddon") +
                                 " failed (UnknownError): "));
    EXPECT_EQ(server.RequestCount("/files/dir%20%231/My%20Addon.mcaddon"), 1);
}

/*
 * Checks that an address is passed to an external program as exactly one argument, with a small
 * script in the program's place that records what it was given. Launch() reports failures by
 * throwing, while OpenUrl() turns them into log entries.
 */
#include "platform/linux/XdgOpenBrowser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "platform/standins/RecordingLog.h"
#include "support/Files.h"
#include "support/TempDir.h"

TEST(XdgOpenBrowser, AddressReachesTheProgramAsOneArgumentWithoutAShell) {
    TestSupport::TempDir dir;
    const std::string script = (dir.Path() / "fake-xdg-open").string();
    const std::string record = (dir.Path() / "args").string();
    // The script writes its argument count and first argument, one per line, so a URL passed whole
    // gives "1", then the URL.
    TestSupport::WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + record + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    Platform::RecordingLog log;
    Platform::XdgOpenBrowser browser(log, script);
    // If a shell expanded this, ${IFS} would become a space and touch would create the file pwned.
    const std::string url =
        "https://example.com/a?x=1&y=$(touch${IFS}" + (dir.Path() / "pwned").string() + ");'\"`id`";
    const pid_t pid = browser.Launch(url);
    int status = 0;
    // The child has to end before its record is read, or the file could still be incomplete.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(TestSupport::ReadFile(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));

    // An address that the program would read as an option, or that a space would cut in two
    // anywhere it were split into words, never reaches it.
    std::filesystem::remove(record);
    EXPECT_THROW((void)browser.Launch("--version"), std::invalid_argument);
    EXPECT_THROW((void)browser.Launch("https://example.com/a b"), std::invalid_argument);
    browser.OpenUrl("-https://example.com");  // logged, not thrown
    EXPECT_FALSE(std::filesystem::exists(record));
    // One entry, from OpenUrl(): the two Launch() calls that threw logged nothing.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("-https://example.com"), std::string::npos) << log.Errors()[0];

    Platform::XdgOpenBrowser missing(log, (dir.Path() / "no-such-program").string());
    EXPECT_THROW((void)missing.Launch("https://example.com"), std::runtime_error);
    missing.OpenUrl("https://example.com");  // logged, not thrown
}

// The Android log against Debian's liblog, which writes each entry to stderr as
// "<tag> <priority letter> <date> <time> <pid> <tid> <text>".
#include "platform/android/AndroidLog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/Regex.h"

namespace {

struct Entry {
    std::string tagAndPriority;
    std::string text;
};

// What the log wrote to stderr while `write` ran, one entry a line.
template <typename Write>
std::vector<Entry> Entries(Write write) {
    ::testing::internal::CaptureStderr();
    write();
    std::fflush(stderr);
    std::istringstream lines(::testing::internal::GetCapturedStderr());
    std::vector<Entry> entries;
    // tag, priority, date, time, pid and tid (padded to a width), then the text
    const std::regex entry(R"(^(\S+ \S) \S+ \S+ +\d+ +\d+ (.*)$)");
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, entry))
            entries.push_back({match[1], match[2]});
        else
            entries.push_back({line, ""});
    }
    return entries;
}

TEST(AndroidLog, LinesGoToTheSystemLogTaggedWithTheirLevel) {
    Platform::AndroidLog log;
    const auto entries = Entries([&] {
        log.Info("Download complete: addon.mcaddon");
        log.Error("100% of 0 bytes: %s %n");  // text, never a format
    });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].tagAndPriority, "addon-app I");
    EXPECT_EQ(entries[0].text, "Download complete: addon.mcaddon");
    EXPECT_EQ(entries[1].tagAndPriority, "addon-app E");
    EXPECT_EQ(entries[1].text, "100% of 0 bytes: %s %n");
}

TEST(AndroidLog, ALongLineIsWrittenInChunksThatDoNotSplitACharacter) {
    // "é" is two bytes: a chunk of kMaxChunkBytes would end inside one.
    const std::string line = std::string(Platform::AndroidLog::kMaxChunkBytes - 1, 'a') +
                             "\xC3\xA9" +
                             std::string(Platform::AndroidLog::kMaxChunkBytes + 10, 'b');
    Platform::AndroidLog log;
    const auto entries = Entries([&] { log.Error(line); });
    ASSERT_EQ(entries.size(), 3u);
    std::string joined;
    for (const Entry& entry : entries) {
        EXPECT_EQ(entry.tagAndPriority, "addon-app E");
        EXPECT_LE(entry.text.size(), Platform::AndroidLog::kMaxChunkBytes);
        joined += entry.text;
    }
    EXPECT_EQ(entries[0].text, std::string(Platform::AndroidLog::kMaxChunkBytes - 1, 'a'));
    EXPECT_EQ(joined, line);
}

TEST(AndroidLog, InstallingGivesOneLogForTheProcess) {
    EXPECT_EQ(&Platform::InstallAndroidLog(), &Platform::InstallAndroidLog());
}

TEST(AndroidLogDeathTest, AnUncaughtExceptionIsWrittenToTheLogBeforeTheProcessEnds) {
    EXPECT_DEATH(
        {
            Platform::InstallAndroidLog();
            std::thread([] { throw std::runtime_error("the data directory is gone"); }).join();
        },
        "addon-app F [^\n]*uncaught exception: the data directory is gone");
}

}  // namespace

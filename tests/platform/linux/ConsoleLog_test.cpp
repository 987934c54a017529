/*
 * Checks where a log line goes and in what form: unchanged to one of two console streams, as a
 * timestamped record with its level to a file, and to a listener. A log is built from a file path,
 * a listener and the two streams, and the tests leave out what they don't need with an empty path
 * or null. Output is read back through separate handles while the log or its streams are still
 * open, so the checks also depend on each line being flushed.
 */
#include "platform/linux/ConsoleLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/Errors.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include "support/TextChecks.h"

namespace {

// "<UTC time> <rest>" with a well-formed time.
MATCHER_P(IsRecord, rest, std::string("a timestamped record of \"") + rest + "\"") {
    // The time fills characters 0 to 23, a space stands at 24 and the rest starts at 25. The size
    // check comes first because it makes the index 24 valid.
    const std::string line = arg;
    return line.size() > 25 && TestSupport::IsUtcTimestamp(line.substr(0, 24)) && line[24] == ' ' &&
           line.substr(25) == rest;
}

using Platform::ConsoleLog;
using Platform::LogLevel;
using ::testing::ElementsAre;
using TestSupport::ReadFile;
using TestSupport::TempDir;

// A newline ends a line and doesn't start another: "a\n\n" gives "a" and "", with no third entry.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The handles are closed here and not by the log, so a Streams object is declared before the log
// that writes to it. dir comes first because the other two members open files in it.
struct Streams {
    TempDir dir;
    std::FILE* out = std::fopen((dir.Str() + "/out").c_str(), "w+");
    std::FILE* err = std::fopen((dir.Str() + "/err").c_str(), "w+");
    ~Streams() {
        std::fclose(out);
        std::fclose(err);
    }
    std::string Out() const { return ReadFile(dir.Str() + "/out"); }
    std::string Err() const { return ReadFile(dir.Str() + "/err"); }
};

TEST(ConsoleLog, InfoGoesToOutErrorToErrAndBothToTheFile) {
    Streams s;
    // The test never makes the logs directory, so the log has to create it.
    const std::string file = s.dir.Str() + "/logs/app.log";
    ConsoleLog log({file, nullptr, s.out, s.err});
    log.Info("Addon loaded");
    log.Error("ProtocolError HTTP/1.1 404 Not Found");
    log.Info("");
    // Flushed per line: readable at once, with the log still open.
    EXPECT_EQ(s.Out(), "Addon loaded\n\n");
    EXPECT_EQ(s.Err(), "ProtocolError HTTP/1.1 404 Not Found\n");
    const auto lines = SplitLines(ReadFile(file));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], IsRecord("INFO Addon loaded"));
    EXPECT_THAT(lines[1], IsRecord("ERROR ProtocolError HTTP/1.1 404 Not Found"));
    EXPECT_THAT(lines[2], IsRecord("INFO "));
}

// Each log lives in its own block and is closed before the next one opens the file. An open that
// truncated would leave only the second line.
TEST(ConsoleLog, AppendsToAnExistingFile) {
    TempDir dir;
    const std::string file = dir.Str() + "/app.log";
    { ConsoleLog({file, nullptr, nullptr, nullptr}).Info("first run"); }
    { ConsoleLog({file, nullptr, nullptr, nullptr}).Info("second run"); }
    const auto lines = SplitLines(ReadFile(file));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], ::testing::EndsWith("first run"));
    EXPECT_THAT(lines[1], ::testing::EndsWith("second run"));
}

TEST(ConsoleLog, TheListenerSeesEveryLineAndMayLogAgain) {
    std::vector<std::pair<LogLevel, std::string>> heard;
    // The listener needs the log that it is being passed to, so it goes through a pointer that is
    // set once the log exists. It is not read before the first line is logged.
    ConsoleLog* self = nullptr;
    ConsoleLog log({"",
                    [&](LogLevel level, std::string_view line) {
                        heard.emplace_back(level, std::string(line));
                        // This call comes from inside Info(), on the same thread. It would
                        // deadlock if the log held an ordinary mutex while it called its listener.
                        if (line == "echo me") self->Info("echoed");
                        if (line == "throw") throw std::runtime_error("listener failed");
                    },
                    nullptr, nullptr});
    self = &log;
    log.Info("a");
    log.Error("b");
    log.Info("echo me");
    // An exception from the listener stays inside the log, so logging can't fail its caller.
    EXPECT_NO_THROW(log.Info("throw"));
    EXPECT_THAT(heard, ElementsAre(std::pair{LogLevel::Info, std::string("a")},
                                   std::pair{LogLevel::Error, std::string("b")},
                                   std::pair{LogLevel::Info, std::string("echo me")},
                                   std::pair{LogLevel::Info, std::string("echoed")},
                                   std::pair{LogLevel::Info, std::string("throw")}));
}

TEST(ConsoleLog, LinesFromManyThreadsStayWhole) {
    Streams s;
    const std::string file = s.dir.Str() + "/app.log";
    {
        ConsoleLog log({file, nullptr, s.out, s.err});
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&log, t] {
                // Each thread has its own number and letter, so a piece of another thread's line
                // would give a text that is not in the set. t is captured by value because the
                // loop goes on changing it.
                const std::string line =
                    "thread " + std::to_string(t) + " " + std::string(200, 'a' + t);
                // Odd rounds go to the error stream and even ones to the other, 50 each per
                // thread; 8 threads with 100 lines make 800.
                for (int i = 0; i < 100; ++i) (i % 2 ? log.Error(line) : log.Info(line));
            });
        for (auto& th : threads) th.join();
    }
    // Every line is one whole line of one thread, never two lines run together or cut.
    std::set<std::string> whole;
    for (int t = 0; t < 8; ++t)
        whole.insert("thread " + std::to_string(t) + " " + std::string(200, 'a' + t));
    const auto fileLines = SplitLines(ReadFile(file));
    EXPECT_EQ(fileLines.size(), 800u);
    for (const auto& line : fileLines) {
        // Skips the time and the level by cutting after the second space: "<time> ERROR thread 3
        // ddd" leaves "thread 3 ddd".
        const auto text = line.substr(line.find(' ', line.find(' ') + 1) + 1);
        EXPECT_TRUE(whole.count(text)) << line;
    }
    const auto consoleLines = SplitLines(s.Out() + s.Err());
    EXPECT_EQ(consoleLines.size(), 800u);
    for (const auto& line : consoleLines) EXPECT_TRUE(whole.count(line)) << line;
}

TEST(ConsoleLog, ALogFileThatCannotBeOpenedIsReported) {
    TempDir dir;
    // A plain file stands where the path needs a directory, so the open fails whatever rights the
    // test runs with.
    TestSupport::WriteFile(dir.Str() + "/file", "x");
    EXPECT_THROW(ConsoleLog({dir.Str() + "/file/app.log", nullptr, nullptr, nullptr}),
                 Platform::IoError);
}

}  // namespace

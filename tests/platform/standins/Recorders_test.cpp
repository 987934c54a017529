// The recording log and error reporter, which other areas' tests read their expectations from.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Errors.h"
#include "platform/standins/RecordingErrorReporter.h"
#include "platform/standins/RecordingLog.h"

namespace {

using Platform::LogLevel;
using Platform::RecordingErrorReporter;
using Platform::RecordingLog;
using ::testing::ElementsAre;

TEST(RecordingLog, KeepsLinesInOrderWithTheirLevels) {
    RecordingLog log;
    log.Info("Start download");
    log.Error("ProtocolError HTTP/1.1 500 Internal Server Error");
    log.Info("Done");
    EXPECT_THAT(
        log.Lines(),
        ElementsAre("Start download", "ProtocolError HTTP/1.1 500 Internal Server Error", "Done"));
    // Infos and Errors filter by level and keep the order, so the error between the two info lines
    // drops out here.
    EXPECT_THAT(log.Infos(), ElementsAre("Start download", "Done"));
    EXPECT_THAT(log.Errors(), ElementsAre("ProtocolError HTTP/1.1 500 Internal Server Error"));
    EXPECT_EQ(
        log.Entries()[1],
        (RecordingLog::Entry{LogLevel::Error, "ProtocolError HTTP/1.1 500 Internal Server Error"}));
    // Contains looks for a part of a line, not for a whole one.
    EXPECT_TRUE(log.Contains("HTTP/1.1 500"));
    EXPECT_FALSE(log.Contains("404"));
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RecordingLog, TakesLinesFromManyThreads) {
    RecordingLog log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // 4 threads times 250 lines make 1000; a line lost to a race would show as a smaller
            // count.
            for (int i = 0; i < 250; ++i) log.Info("line");
        });
    // All writers have to be finished before the lines are counted.
    for (auto& th : threads) th.join();
    EXPECT_EQ(log.Lines().size(), 1000u);
}

TEST(RecordingErrorReporter, KeepsExceptionsAndErrorsApart) {
    RecordingErrorReporter reporter;
    reporter.ReportException(Platform::IoError("No space left on device"), "stack text");
    reporter.ReportError("HTTP/1.1 404 Not Found", "ProtocolError");
    const auto reports = reporter.Reports();
    // Fatal on a mismatch, because the checks below index both reports.
    ASSERT_EQ(reporter.Count(), 2u);
    EXPECT_TRUE(reports[0].isException);
    // The type of an exception is its qualified C++ class name, whereas ReportError gives the
    // fixed type "Error".
    EXPECT_EQ(reports[0].type, "Platform::IoError");
    EXPECT_EQ(reports[0].message, "No space left on device");
    // ReportException's second argument ends up in condition. ReportError puts its first argument
    // there and its second in stackTrace.
    EXPECT_EQ(reports[0].condition, "stack text");
    EXPECT_FALSE(reports[1].isException);
    EXPECT_EQ(reports[1].type, "Error");
    EXPECT_EQ(reports[1].condition, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(reports[1].stackTrace, "ProtocolError");
}

}  // namespace

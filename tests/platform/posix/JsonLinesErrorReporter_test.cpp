/*
 * Writes reports through JsonLinesErrorReporter and reads the resulting file back as JSON, one
 * object per line. The parsing helper doubles as a check, since a torn or badly escaped line makes
 * the parser throw. The tests cover the mapping of arguments to fields, bytes that are not UTF-8,
 * appending from several runs and threads, and a location where no file can be made.
 */
#include "platform/posix/JsonLinesErrorReporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/Errors.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include "support/TextChecks.h"

namespace {

using nlohmann::json;
using Platform::JsonLinesErrorReporter;
using TestSupport::TempDir;

// A line that is not complete JSON throws out of here and fails the calling test, so callers need
// no separate check of the format.
std::vector<json> Reports(const std::string& path) {
    std::vector<json> reports;
    std::istringstream in(TestSupport::ReadFile(path));
    for (std::string line; std::getline(in, line);) reports.push_back(json::parse(line));
    return reports;
}

TEST(JsonLinesErrorReporter, WritesOneObjectPerReport) {
    TempDir dir;
    JsonLinesErrorReporter reporter(dir.Str() + "/data");
    EXPECT_EQ(reporter.FilePath(), dir.Str() + "/data/error-reports.jsonl");
    // For an exception the second argument lands in "condition" and "stackTrace" stays empty.
    // ReportError instead puts its first argument in both "message" and "condition", and its
    // second in "stackTrace".
    reporter.ReportException(Platform::IoError("No space left on device"),
                             "at Download()\nat Run()");
    reporter.ReportError("HTTP/1.1 500 Internal Server Error", "ProtocolError");
    // The newline has to be escaped in the file; written raw it would split this report over two
    // lines and break the parsing.
    reporter.ReportException(std::runtime_error("quote \" and\nnewline"), "");

    const auto reports = Reports(reporter.FilePath());
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0]["type"], "Platform::IoError");
    EXPECT_EQ(reports[0]["message"], "No space left on device");
    EXPECT_EQ(reports[0]["condition"], "at Download()\nat Run()");
    EXPECT_EQ(reports[0]["stackTrace"], "");
    EXPECT_EQ(reports[1]["type"], "Error");
    EXPECT_EQ(reports[1]["message"], "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(reports[1]["condition"], "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(reports[1]["stackTrace"], "ProtocolError");
    EXPECT_EQ(reports[2]["type"], "std::runtime_error");
    EXPECT_EQ(reports[2]["message"], "quote \" and\nnewline");
    for (const auto& r : reports)
        EXPECT_TRUE(TestSupport::IsUtcTimestamp(r["time"].get<std::string>())) << r["time"];
}

TEST(JsonLinesErrorReporter, InvalidUtf8DoesNotCostTheReport) {
    TempDir dir;
    JsonLinesErrorReporter reporter(dir.Str());
    // 0xff and 0xfe occur nowhere in valid UTF-8, and 0xc3 opens a two-byte sequence that the
    // string ends before completing.
    reporter.ReportError("bad \xff\xfe bytes", "trace \xc3");
    const auto reports = Reports(reporter.FilePath());
    ASSERT_EQ(reports.size(), 1u);
    // Each bad byte becomes one U+FFFD, which is EF BF BD in UTF-8, so two bad bytes give two
    // replacements.
    EXPECT_EQ(reports[0]["condition"], "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes");
}

TEST(JsonLinesErrorReporter, AppendsAcrossRunsAndThreads) {
    TempDir dir;
    { JsonLinesErrorReporter(dir.Str()).ReportError("first run", ""); }
    {
        JsonLinesErrorReporter reporter(dir.Str());
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&reporter, t] {
                // The 300-character trace makes lines long, which gives unsynchronised writes more
                // room to interleave.
                for (int i = 0; i < 50; ++i)
                    reporter.ReportError("thread " + std::to_string(t), std::string(300, 'x'));
            });
        // The threads hold a reference to the reporter, so they must end before its scope does.
        for (auto& th : threads) th.join();
    }
    const auto reports = Reports(dir.Str() + "/error-reports.jsonl");  // each line parses
    // One report from the first run plus 8 threads times 50 reports makes 401; a reporter that
    // truncated the file on opening would lose the first.
    ASSERT_EQ(reports.size(), 401u);
    EXPECT_EQ(reports[0]["condition"], "first run");
}

TEST(JsonLinesErrorReporter, AReportFileThatCannotBeOpenedIsReported) {
    TempDir dir;
    TestSupport::WriteFile(dir.Str() + "/file", "x");
    // The given directory is a regular file, so the constructor itself fails, before any report is
    // made.
    EXPECT_THROW(JsonLinesErrorReporter(dir.Str() + "/file"), Platform::IoError);
}

}  // namespace

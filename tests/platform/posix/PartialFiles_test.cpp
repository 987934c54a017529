// The resume records and the start-up cleanup on the real file system.
#include "platform/posix/PartialFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/standins/RecordingLog.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Platform::PartialFiles::ReadRecord;
using TestSupport::ListDirectory;
using TestSupport::TempDir;
using TestSupport::WriteFile;

constexpr const char* kUrl = "http://127.0.0.1:1/a/pack.mcaddon";

// Builds a record that is well formed except perhaps for its length, which is taken as text so
// that values no integer could hold can be written. The quotes around v1 belong to the validator.
std::string Record(const std::string& length) {
    return std::string("addon-app partial download 1\nurl ") + kUrl + "\netag \"v1\"\nlength " +
           length + "\n";
}

// Sets mode 0600 explicitly, so the umask of the test run does not decide the permissions.
void WriteOwnerOnlyFile(const std::string& path, const std::string& content) {
    WriteFile(path, content);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

struct Damaged {
    const char* name;
    std::string text;
    const char* why;  // part of the reason given
};

// Both tests below use this table, and its order matters to the second: the index picks a letter
// for the file name. "another first line" is entry 10 and so becomes "k", the record which that
// test expects to survive. Inserting a case before it changes the letter, and more than 26 cases
// would run out of letters.
const std::vector<Damaged> kDamaged{
    {"a length beyond 64 bits", Record("99999999999999999999999"), "64 bits"},
    {"a length of 2^64", Record("18446744073709551616"), "64 bits"},
    {"a negative length", Record("-1"), "length"},
    {"a length with letters", Record("12ab"), "length"},
    {"an empty length", Record(""), "length"},
    {"a length of 0", Record("0"), "length"},
    {"no length", std::string("addon-app partial download 1\nurl ") + kUrl + "\netag \"v1\"\n",
     "length"},
    {"no validator", std::string("addon-app partial download 1\nurl ") + kUrl + "\nlength 10\n",
     "validator"},
    {"no address", "addon-app partial download 1\netag \"v1\"\nlength 10\n", "address"},
    {"a line without a value", Record("10") + "garbage\n", "line"},
    {"another first line", "addon-app partial download 2\n", "not a resume record"},
    {"an empty file", "", "not a resume record"},
};

}  // namespace

TEST(PartialFiles, ARecordThatDoesNotReadIsNoRecordAndSaysWhy) {
    TempDir dir;
    for (const Damaged& c : kDamaged) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Str() + "/pack.mcaddon.Ab12Cd.resume";
        WriteFile(path, c.text);
        std::string problem;
        std::optional<Platform::PartialFiles::ResumeRecord> record;
        // Damage is reported through the empty result and the problem text, not by an exception.
        ASSERT_NO_THROW(record = ReadRecord(path, &problem));
        EXPECT_FALSE(record);
        EXPECT_NE(problem.find(c.why), std::string::npos) << problem;
    }
    const std::string path = dir.Str() + "/pack.mcaddon.Ab12Cd.resume";
    WriteFile(path, Record("18446744073709551615"));  // the largest length there is
    std::string problem;
    const auto record = ReadRecord(path, &problem);
    ASSERT_TRUE(record);
    // This is 2^64 - 1. Together with the table's 18446744073709551616, which is refused, it pins
    // the limit exactly.
    EXPECT_EQ(record->length, 18446744073709551615u);
    EXPECT_EQ(record->url, kUrl);
    EXPECT_EQ(record->validator, "\"v1\"");
    EXPECT_TRUE(problem.empty());
    // A missing file also gives no record, but leaves the problem empty; that is how a caller
    // tells absence from damage.
    EXPECT_FALSE(ReadRecord(dir.Str() + "/none.Ab12Cd.resume", &problem));
    EXPECT_TRUE(problem.empty()) << "no record is no problem: " << problem;
}

TEST(PartialFiles, TheCleanupRemovesEachPartialFileWhoseRecordDoesNotReadWithOneLogLine) {
    TempDir dir;
    // Letters for the random part: every damaged pair beside one good pair the cleanup keeps.
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (std::size_t i = 0; i < kDamaged.size(); ++i) {
        // The random part has six characters as in Ab12Cd: entry 0 gives "Xy12az", entry 11
        // "Xy12lz".
        const std::string base = dir.Str() + "/pack.mcaddon.Xy12" + letters[i] + "z";
        WriteOwnerOnlyFile(base + ".part", "some bytes");
        WriteOwnerOnlyFile(base + ".resume", kDamaged[i].text);
    }
    WriteOwnerOnlyFile(dir.Str() + "/pack.mcaddon.Good00.part", "some bytes");
    // The readable record is what keeps this pair; its .part file holds the same bytes as the
    // damaged ones.
    WriteOwnerOnlyFile(dir.Str() + "/pack.mcaddon.Good00.resume", Record("100"));
    Platform::RecordingLog log;
    ASSERT_NO_THROW(Platform::PartialFiles::RemoveStale(dir.Str(), &log));
    // A record with another first line may be a file of the user's: it stays. An empty one (the
    // app was killed as it began it) is the app's.
    EXPECT_EQ(ListDirectory(dir.Str()),
              (std::vector<std::string>{"pack.mcaddon.Good00.part", "pack.mcaddon.Good00.resume",
                                        "pack.mcaddon.Xy12kz.resume"}));
    // One line per damaged pair, not per removed file: most pairs lose two files, and the pair
    // whose .resume stays still logs once for its .part.
    EXPECT_EQ(log.Infos().size(), kDamaged.size()) << testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Errors().empty());
    for (const std::string& line : log.Infos())
        EXPECT_NE(line.find("pack.mcaddon.Xy12"), std::string::npos) << "names the file: " << line;
}

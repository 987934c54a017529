// The desktop archive reader over zip files made with libzip and files that are none.
#include "platform/posix/LibzipArchiveReader.h"

#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/TempDir.h"
#include "support/ZipArchives.h"

using namespace TestSupport;

TEST(LibzipArchiveReader, ListsAndReadsWithoutUnpackingAndRefusesWhatIsNoArchive) {
    TempDir dir;
    const std::string path = dir.Str() + "/a.zip";
    WriteFile(path,
              MakeZip({{"a/", ""}, {"a/b.txt", "hello"}, {"big.bin", std::string(100000, 'x')}}));
    Platform::LibzipArchiveReader reader;
    // Names come in the order they were added, and the directory entry keeps its trailing slash.
    EXPECT_EQ(reader.EntryNames(path), (std::vector<std::string>{"a/", "a/b.txt", "big.bin"}));
    EXPECT_EQ(reader.ReadEntry(path, "a/b.txt", 100), "hello");
    // The entry holds 100000 bytes against a limit of 1000: the call throws rather than returning
    // a shortened text.
    EXPECT_THROW(reader.ReadEntry(path, "big.bin", 1000), Platform::ArchiveError)
        << "over the limit, unread";
    EXPECT_THROW(reader.ReadEntry(path, "missing", 1000), Platform::ArchiveError);
    EXPECT_THROW(reader.EntryNames(dir.Str() + "/none.zip"), Platform::ArchiveError);
    // The same path and the same reader are reused, so an answer remembered from the earlier
    // archive would show up here.
    WriteFile(path, "plain text");
    EXPECT_THROW(reader.EntryNames(path), Platform::ArchiveError);
}

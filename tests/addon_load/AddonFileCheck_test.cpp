// The rules per kind of the game's files, over real archives on disk and the libzip reader.
#include "addon_load/AddonFileCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/posix/LibzipArchiveReader.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include "support/ZipArchives.h"

using AddonLoad::AddonFileCheck;
using namespace TestSupport;

namespace {

// One row of the table below: bytes is saved as the received file and checked under fileName. The
// default contentType is a plain binary type, so only the two rows about text answers set one.
struct Case {
    const char* fileName;
    std::string bytes;
    const char* refusal;  // nullptr: accepted; else the start of the reason
    const char* contentType = "application/octet-stream";
};

std::string CorruptManifest() {
    // The manifest is stored, so its bytes can be changed in place: the CRC no longer matches.
    std::string zip = MakeZip({{"manifest.json", "{\"header\": {}}", true}});
    // find gives the index of the opening brace, so plus 2 lands on the h and the stored bytes
    // become {"Xeader". The length and the directory stay as they were, so the archive still opens
    // and the fault shows only when the entry is read.
    zip[zip.find("{\"header\"") + 2] = 'X';
    return zip;
}

// A download cut off before its end: the central directory is missing.
std::string Truncated(std::string zip) {
    // Multiplied before dividing, so 100 bytes become 66; 2 / 3 on its own is 0 in integers. Zip
    // readers start from the record at the end of the file, which this cut takes away.
    zip.resize(zip.size() * 2 / 3);
    return zip;
}

// Passes when Check throws a std::runtime_error whose text begins with refusal, so a reason may go
// on with details. An exception of another type leaves this function and fails the calling test.
// refusal must not be null, as starts_with reads it as a C string.
void ExpectRefused(const AddonFileCheck& check, const char* fileName,
                   const Platform::ReceivedFile& file, const char* refusal) {
    try {
        check.Check(fileName, file);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(refusal)) << e.what();
    }
}

}  // namespace

TEST(AddonFileCheck, EachKindNeedsWhatTheGameImports) {
    // A pack's manifest.json may lie at the root or, as tested, up to two folders down; an add-on
    // needs a manifest in a folder or a nested .mcpack; a template needs level.dat and
    // manifest.json in the same folder, so one under other/ does not serve a level.dat at the
    // root. Entries under __MACOSX or starting with ._ do not count, and a name like notes.txt
    // passes whatever its bytes.
    const std::vector<Case> cases{
        {"a.mcpack", MakeZip({{"manifest.json", "{}"}}), nullptr},
        {"a.mcpack", MakeZip({{"My Pack/manifest.json", "{}"}}), nullptr},
        {"a.mcpack", MakeZip({{"A/B/manifest.json", "{}"}}), nullptr},
        {"a.mcpack", MakeZip({{"__MACOSX/A/manifest.json", "{}"}, {"A/._manifest.json", "x"}}),
         "the pack holds no manifest.json"},
        {"a.mcpack", MakeZip({{"pack_icon.png", "png"}}), "the pack holds no manifest.json"},
        {"A.MCADDON", MakeZip({{"BP/manifest.json", "{}"}, {"RP/manifest.json", "{}"}}), nullptr},
        {"a.mcaddon", MakeZip({{"behaviour.mcpack", MakeZip({{"manifest.json", "{}"}})}}), nullptr},
        {"a.mcaddon",
         MakeZip({{"My Addon/BP/manifest.json", "{}"}, {"My Addon/RP/manifest.json", "{}"}}),
         nullptr},
        {"a.mcaddon",
         MakeZip({{"Packs/Grass/behaviour.MCPACK", MakeZip({{"manifest.json", "{}"}})}}), nullptr},
        {"a.mcaddon", MakeZip({{"docs/readme.txt", "x"}}), "the add-on holds no pack"},
        {"a.mcaddon",
         MakeZip({{"__MACOSX/My Addon/BP/manifest.json", "x"},
                  {"__MACOSX/._behaviour.mcpack", "x"},
                  {"My Addon/._behaviour.mcpack", "x"},
                  {"My Addon/readme.txt", "x"}}),
         "the add-on holds no pack"},
        {"a.mcworld", MakeZip({{"level.dat", "nbt"}, {"db/CURRENT", "x"}}), nullptr},
        {"a.mcworld", MakeZip({{"Worlds/Grass World/level.dat", "nbt"}}), nullptr},
        {"a.mcworld", MakeZip({{"levelname.txt", "x"}}), "the world holds no level.dat"},
        {"a.mcworld", MakeZip({{"__MACOSX/W/level.dat", "x"}}), "the world holds no level.dat"},
        {"a.mctemplate", MakeZip({{"T/level.dat", "nbt"}, {"T/manifest.json", "{}"}}), nullptr},
        {"a.mctemplate", MakeZip({{"A/T/level.dat", "nbt"}, {"A/T/manifest.json", "{}"}}), nullptr},
        {"a.mctemplate", MakeZip({{"level.dat", "nbt"}, {"other/manifest.json", "{}"}}),
         "the world template holds no level.dat beside a manifest.json"},
        {"a.mcpack", CorruptManifest(), "the archive is damaged: cannot read manifest.json"},
        {"a.mcpack", "PK\x03\x04 not really", "the file is not a readable zip archive"},
        {"a.mcpack", Truncated(MakeZip({{"P/manifest.json", "{}"}, {"P/icon.png", "png"}})),
         "the file is not a readable zip archive"},
        {"a.mcaddon", "<html>Sign in</html>",
         "the server sent a web page (text/html), not the add-on", "text/html; charset=UTF-8"},
        {"a.mcaddon", "File not found", "the server sent text (text/plain), not the add-on",
         "text/plain"},
        {"notes.txt", "anything at all", nullptr},
    };
    TempDir dir;
    Platform::LibzipArchiveReader reader;
    const AddonFileCheck check(reader);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + (c.refusal ? std::string(": ") + c.refusal : ""));
        // Each row overwrites the same file, whose name has no extension, so the kind can come
        // only from the name passed to Check.
        const std::string path = dir.Str() + "/received";
        WriteFile(path, c.bytes);
        const Platform::ReceivedFile file{path, c.contentType, c.bytes.size()};
        if (!c.refusal) {
            EXPECT_NO_THROW(check.Check(c.fileName, file));
            continue;
        }
        ExpectRefused(check, c.fileName, file, c.refusal);
    }
}

// Archives as the tools that authors use make them (tests/fixtures/archives/make-archives.sh):
// Info-ZIP, jar, Python's zipfile; packs one or two folders deep, nested packs, streamed entries
// with data descriptors, ZIP64 records, stored entries, archive comments, macOS's __MACOSX
// folders, UTF-8 names, upper-case extensions. Each is taken under its own name; cut short, each
// is refused.
TEST(AddonFileCheck, ArchivesMadeByTheAuthorsToolsAreTakenAndRefusedWhenCutShort) {
    const std::filesystem::path folder =
        std::filesystem::path(ADDON_SOURCE_DIR) / "tests/fixtures/archives";
    TempDir dir;
    Platform::LibzipArchiveReader reader;
    const AddonFileCheck check(reader);
    int archives = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The script that makes the archives lies in the same folder; names that are not of the
        // game's kinds are passed over and not counted.
        if (!AddonFileCheck::IsGameFile(name)) continue;
        SCOPED_TRACE(name);
        ++archives;
        const std::string bytes = ReadFile(entry.path().string());
        EXPECT_NO_THROW(
            check.Check(name, {entry.path().string(), "application/zip", bytes.size()}));
        const std::string cut = dir.Str() + "/" + name;
        WriteFile(cut, Truncated(bytes));
        // The size given is the one Truncated leaves, 600 for an archive of 900 bytes, so it
        // agrees with the file on disk and the refusal is about the archive itself.
        ExpectRefused(check, name.c_str(), {cut, "application/zip", bytes.size() * 2 / 3},
                      "the file is not a readable zip archive");
    }
    // Without a count the loop would pass on an empty folder or one whose names are no longer
    // recognised. Adding or removing a fixture means changing this number.
    EXPECT_EQ(archives, 20);
}

// The rules per kind of the game's files, over real archives on disk and the libzip reader.
#include "addon_load/AddonFileCheck.h"

#include <gtest/gtest.h>

#include "platform/desktop/LibzipArchiveReader.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include "support/ZipArchives.h"

using AddonLoad::AddonFileCheck;
using namespace TestSupport;

namespace {

// One file and the verdict expected for it. The content type has a default, so only the cases
// about web pages and text need to name one.
struct Case {
    const char* fileName;
    std::string bytes;
    const char* refusal;  // nullptr: accepted; else the start of the reason
    const char* contentType = "application/octet-stream";
};

std::string CorruptManifest() {
    // The manifest is stored, so its bytes can be changed in place: the CRC no longer matches.
    std::string zip = MakeZip({{"manifest.json", "{\"header\": {}}", true}});
    // Index 2 after the opening brace and quote is the "h" of "header". The zip structure is
    // untouched, so the archive still opens and only reading this entry fails.
    zip[zip.find("{\"header\"") + 2] = 'X';
    return zip;
}

}  // namespace

TEST(AddonFileCheck, EachKindNeedsWhatTheGameImports) {
    // The rows fix the limits of each rule. A manifest may lie at the top or one folder down, but
    // not two; the extension is matched in any case; an add-on may hold packed .mcpack files
    // instead of folders; a template needs both files in the same folder. A name of another kind
    // is accepted whatever its bytes are.
    const std::vector<Case> cases{
        {"a.mcpack", MakeZip({{"manifest.json", "{}"}}), nullptr},
        {"a.mcpack", MakeZip({{"My Pack/manifest.json", "{}"}}), nullptr},
        {"a.mcpack", MakeZip({{"a/b/manifest.json", "{}"}}), "the pack holds no manifest.json"},
        {"a.mcpack", MakeZip({{"pack_icon.png", "png"}}), "the pack holds no manifest.json"},
        {"A.MCADDON", MakeZip({{"BP/manifest.json", "{}"}, {"RP/manifest.json", "{}"}}), nullptr},
        {"a.mcaddon", MakeZip({{"behaviour.mcpack", MakeZip({{"manifest.json", "{}"}})}}), nullptr},
        {"a.mcaddon", MakeZip({{"docs/readme.txt", "x"}}), "the add-on holds no pack"},
        {"a.mcworld", MakeZip({{"level.dat", "nbt"}, {"db/CURRENT", "x"}}), nullptr},
        {"a.mcworld", MakeZip({{"levelname.txt", "x"}}), "the world holds no level.dat"},
        {"a.mctemplate", MakeZip({{"T/level.dat", "nbt"}, {"T/manifest.json", "{}"}}), nullptr},
        {"a.mctemplate", MakeZip({{"level.dat", "nbt"}, {"other/manifest.json", "{}"}}),
         "the world template holds no level.dat beside a manifest.json"},
        {"a.mcpack", CorruptManifest(), "the archive is damaged: cannot read manifest.json"},
        {"a.mcpack", "PK\x03\x04 not really", "the file is not a readable zip archive"},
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
        // The path on disk is the same for every case and has no extension, so the kind can come
        // only from the name passed to Check.
        const std::string path = dir.Str() + "/received";
        WriteFile(path, c.bytes);
        const Platform::ReceivedFile file{path, c.contentType, c.bytes.size()};
        if (!c.refusal) {
            EXPECT_NO_THROW(check.Check(c.fileName, file));
            continue;
        }
        try {
            check.Check(c.fileName, file);
            // Reached only when Check did not throw. An exception of a type other than
            // std::runtime_error is not caught here and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.refusal)) << e.what();
        }
    }
}

#pragma once
// What a downloaded file of one of the game's kinds must hold before a load may end in Success.
// The kind is the file name's extension, in any case; each is a zip archive, looked into where it
// lies (its central directory, and the one small entry that proves the kind, read whole so that
// its CRC is checked), never unpacked:
//
//   .mcpack      a resource or behaviour pack: a manifest.json
//   .mcaddon     one or more packs: manifest.json files, or .mcpack, .mcworld or .mctemplate
//                entries (taken by their names: reading them would mean unpacking them)
//   .mcworld     a world: a level.dat
//   .mctemplate  a world template: a level.dat and a manifest.json side by side
//
// at any depth ("My Addon/BP/manifest.json" as well as "manifest.json"): authors lay their packs
// out one or two folders down as often as at the root. What macOS's archiver adds beside the real
// files (the
// "__MACOSX/" folder, "._name" files) proves nothing.
//
// Other file names are not looked into. A refusal names the reason the user's file is not the
// add-on, e.g. "the server sent a web page (text/html), not the add-on".
// Thread-safe (the download's transfer thread runs it).
#include <string>

#include "platform/IHttpRequest.h"

namespace Platform {
class IArchiveReader;
}

namespace AddonLoad {

class AddonFileCheck {
public:
    // The largest manifest.json or level.dat read to prove a kind.
    static constexpr std::size_t kMaxProofBytes = 4 << 20;

    explicit AddonFileCheck(const Platform::IArchiveReader& archives) : _archives(archives) {}

    static bool IsGameFile(const std::string& fileName);
    // Throws std::runtime_error with the reason when the file is not an add-on of its kind.
    void Check(const std::string& fileName, const Platform::ReceivedFile& file) const;

private:
    const Platform::IArchiveReader& _archives;
};

}  // namespace AddonLoad

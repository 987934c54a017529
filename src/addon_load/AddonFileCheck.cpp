/*
 * Decides from a file name's extension which entry a zip archive must list, then reads that entry
 * to show the archive is intact. Check takes the kind from KindOf, lists the entry names once and
 * searches that list with Find and FolderOf, which pass over macOS metadata. When the listing
 * fails, NotAnArchive words the refusal from the server's content type. The entry chosen as proof
 * must keep its listed spelling, because ReadEntry is asked for it last.
 */
#include "addon_load/AddonFileCheck.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/AsciiText.h"
#include "platform/IArchiveReader.h"

namespace AddonLoad {
namespace {

enum class Kind { Pack, Addon, World, Template };

// Compares a lower-case copy, so "Pack.MCPACK" is a Pack. Check also passes whole entry paths,
// which works because just the ending counts.
std::optional<Kind> KindOf(const std::string& fileName) {
    const std::string name = Base::Lower(fileName);
    if (name.ends_with(".mcpack")) return Kind::Pack;
    if (name.ends_with(".mcaddon")) return Kind::Addon;
    if (name.ends_with(".mcworld")) return Kind::World;
    if (name.ends_with(".mctemplate")) return Kind::Template;
    return std::nullopt;
}

// macOS's archiver adds "__MACOSX/..." copies of the folders and "._name" files beside the real
// ones: resource forks, never a pack or a world, even when named like one.
bool IsMacMetadata(const std::string& entry) {
    if (entry.starts_with("__MACOSX/") || entry.find("/__MACOSX/") != std::string::npos)
        return true;
    // For "BP/._manifest.json" the slash is at 2 and the comparison starts at 3. An entry ending
    // in "/" starts it at the string's end, which compare allows.
    const auto slash = entry.rfind('/');
    return entry.compare(slash == std::string::npos ? 0 : slash + 1, 2, "._") == 0;
}

// "manifest.json" or "Some/Folders/manifest.json": the folder part ("" or "Some/Folders/"), if
// the entry is that file, at any depth and outside macOS's metadata.
std::optional<std::string> FolderOf(const std::string& entry, const std::string& file) {
    if (IsMacMetadata(entry)) return std::nullopt;
    if (entry == file) return std::string();
    // The added "/" keeps "old_manifest.json" from passing as "manifest.json".
    if (!entry.ends_with("/" + file)) return std::nullopt;
    // The folder keeps its slash, so a sibling's name can be appended directly: "BP/manifest.json"
    // has 16 characters, less 13 leaves "BP/".
    return entry.substr(0, entry.size() - file.size());
}

// The first entry that is `file`, at any depth.
std::optional<std::string> Find(const std::vector<std::string>& entries, const std::string& file) {
    for (const auto& entry : entries)
        if (FolderOf(entry, file)) return entry;
    return std::nullopt;
}

std::string NotAnArchive(const Platform::ReceivedFile& file, const std::string& reason) {
    // Cuts parameters off: "text/html; charset=utf-8" becomes "text/html". Without a ";" find
    // gives npos and the whole type stays.
    const std::string type = Base::Lower(file.contentType.substr(0, file.contentType.find(';')));
    // Must come before the "text/" test, which "text/html" would also pass.
    if (type == "text/html" || type == "application/xhtml+xml")
        return "the server sent a web page (" + type + "), not the add-on";
    if (type.starts_with("text/")) return "the server sent text (" + type + "), not the add-on";
    return "the file is not a readable zip archive (" + reason + ")";
}

}  // namespace

bool AddonFileCheck::IsGameFile(const std::string& fileName) {
    return KindOf(fileName).has_value();
}

void AddonFileCheck::Check(const std::string& fileName, const Platform::ReceivedFile& file) const {
    const auto kind = KindOf(fileName);
    if (!kind) return;
    std::vector<std::string> entries;
    try {
        entries = _archives.EntryNames(file.path);
    } catch (const Platform::ArchiveError& e) {
        throw std::runtime_error(NotAnArchive(file, e.what()));
    }
    std::optional<std::string> proof;
    switch (*kind) {
        case Kind::Pack:
            proof = Find(entries, "manifest.json");
            if (!proof) throw std::runtime_error("the pack holds no manifest.json");
            break;
        case Kind::World:
            proof = Find(entries, "level.dat");
            if (!proof) throw std::runtime_error("the world holds no level.dat");
            break;
        case Kind::Template:
            for (const auto& entry : entries) {
                const auto folder = FolderOf(entry, "level.dat");
                // Both files must share a folder: "A/level.dat" with "B/manifest.json" fails, and
                // the loop goes on to the next level.dat.
                if (folder && std::find(entries.begin(), entries.end(),
                                        *folder + "manifest.json") != entries.end()) {
                    proof = *folder + "manifest.json";
                    break;
                }
            }
            if (!proof)
                throw std::runtime_error(
                    "the world template holds no level.dat beside a manifest.json");
            break;
        case Kind::Addon: {
            const auto nested =
                std::find_if(entries.begin(), entries.end(), [](const std::string& entry) {
                    return !entry.empty() && entry.back() != '/' && !IsMacMetadata(entry) &&
                           KindOf(entry) && *KindOf(entry) != Kind::Addon;
                });
            proof = Find(entries, "manifest.json");
            // A nested .mcaddon doesn't count as a pack here.
            if (!proof && nested == entries.end())
                throw std::runtime_error(
                    "the add-on holds no pack (no .mcpack entry and no manifest.json)");
            if (!proof)
                return;  // a nested pack is taken by its name: reading it would mean unpacking it
            break;
        }
    }
    try {
        // The content is dropped; the read matters for the error it raises on damage. Here proof
        // is set, since the other paths threw or returned.
        _archives.ReadEntry(file.path, *proof, kMaxProofBytes);
    } catch (const Platform::ArchiveError& e) {
        throw std::runtime_error(std::string("the archive is damaged: ") + e.what());
    }
}

}  // namespace AddonLoad

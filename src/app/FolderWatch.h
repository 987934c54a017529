#pragma once
// Notices that the files of a folder changed, for the window's live preview (--watch): each Poll
// compares the folder's files (paths, sizes, modification times, below the folder at any depth)
// with those of the last poll. A change counts once the folder has stayed the same for one poll
// after it, so that an editor's save in several writes reloads once, with the whole file.
// Polling, rather than change notices, sees files replaced by renames as editors save them.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace App {

class FolderWatch {
public:
    explicit FolderWatch(std::filesystem::path folder);

    // True once per settled change.
    bool Poll();

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const Stamp&) const = default;
    };
    using Snapshot = std::map<std::string, Stamp>;
    Snapshot Take() const;

    std::filesystem::path _folder;
    Snapshot _settled;
    Snapshot _last;
};

}  // namespace App

#pragma once
// Notices that the files of a folder changed, for the window's live preview (--watch): each Poll
// compares the folder's files (paths, sizes, modification times, below the folder at any depth)
// with those of the last poll. A change counts once the folder has stayed the same for one poll
// after it, so that an editor's save in several writes reloads once, with the whole file.
// The snapshots, rather than the change notices alone, see files replaced by renames as editors
// save them.
//
// Given onNotice, the watch also listens to the system's change notices (inotify, on the folder and
// every folder below it): a thread of its own sleeps until one comes, waits until they have
// stopped for a quarter of a second (an editor's save in several writes), then sets the notice
// that TakeNotice takes and calls onNotice on that thread (the window wakes for it). So a window
// that sleeps while nothing moves looks at the folder only when it changed.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace App {

class FolderWatch {
public:
    explicit FolderWatch(std::filesystem::path folder, std::function<void()> onNotice = {});
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // True once per settled change.
    bool Poll();
    // Whether the system's notices are listened to (false without onNotice, or when the system
    // refused: then only Poll sees changes).
    bool Notices() const { return _notify >= 0; }
    // True once for the notices that came since the last call (they have settled).
    bool TakeNotice() { return _noticed.exchange(false); }
    // True when the folder differs from what the last settled change left (then that is it now).
    bool Changed();

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const Stamp&) const = default;
    };
    using Snapshot = std::map<std::string, Stamp>;
    Snapshot Take() const;
    void WatchBelow(const std::filesystem::path& folder);
    void Listen();

    std::function<void()> _onNotice;
    int _notify = -1;         // the inotify descriptor
    int _stop[2] = {-1, -1};  // a pipe whose write end ends the thread
    std::atomic<bool> _noticed{false};
    std::thread _listener;

    std::filesystem::path _folder;
    Snapshot _settled;
    Snapshot _last;
};

}  // namespace App

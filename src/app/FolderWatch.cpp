/*
 * Tells when regular files below a folder have changed, by comparing snapshots of their sizes and
 * write times. Poll and Changed do the comparing; a listener thread, started only when a callback
 * is given, turns bursts of inotify events into single calls. Without inotify no callback comes,
 * but Poll and Changed still work.
 */
#include "app/FolderWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace App {

namespace fs = std::filesystem;

namespace {
constexpr uint32_t Events = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                            IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr int QuietMs = 250;
}  // namespace

FolderWatch::FolderWatch(fs::path folder, std::function<void()> onNotice)
    : _onNotice(std::move(onNotice)),
      _folder(std::move(folder)),
      _settled(Take()),
      _last(_settled) {
    if (!_onNotice) return;
    _notify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (_notify < 0) return;
    if (pipe2(_stop, O_CLOEXEC) != 0) {
        close(_notify);
        // Keeps the destructor from closing the same descriptor again.
        _notify = -1;
        return;
    }
    WatchBelow(_folder);
    _listener = std::thread([this] { Listen(); });
}

FolderWatch::~FolderWatch() {
    if (_listener.joinable()) {
        // The byte makes the stop pipe readable, which wakes Listen even from a wait without a
        // timeout. The descriptors are closed only after the join, when the thread no longer uses
        // them.
        const char end = 0;
        (void)!write(_stop[1], &end, 1);
        _listener.join();
    }
    for (int fd : {_notify, _stop[0], _stop[1]}) {
        if (fd >= 0) close(fd);
    }
}

// Watching a folder a second time only updates its watch, so Listen can walk the whole tree again.
void FolderWatch::WatchBelow(const fs::path& folder) {
    inotify_add_watch(_notify, folder.c_str(), Events);
    std::error_code error;
    for (fs::recursive_directory_iterator
             it(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        std::error_code dirError;
        if (it->is_directory(dirError) && !dirError)
            inotify_add_watch(_notify, it->path().c_str(), Events);
    }
}

void FolderWatch::Listen() {
    alignas(inotify_event) char buffer[8192];
    bool pending = false;  // notices came; waiting for them to stop
    for (;;) {
        pollfd fds[2] = {{_notify, POLLIN, 0}, {_stop[0], POLLIN, 0}};
        // Each batch of events restarts the wait: with batches at 0, 100 and 200 ms the callback
        // comes at about 450 ms.
        const int ready = poll(fds, 2, pending ? QuietMs : -1);
        if (ready < 0) continue;  // a signal
        if (fds[1].revents) return;
        if (ready == 0) {
            pending = false;
            _noticed = true;
            _onNotice();
            continue;
        }
        for (ssize_t n; (n = read(_notify, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // A folder made below is watched too (it may already hold files).
                if ((event->mask & (IN_CREATE | IN_MOVED_TO)) && (event->mask & IN_ISDIR))
                    WatchBelow(_folder);
                at += sizeof(inotify_event) + event->len;
            }
        }
        pending = true;
    }
}

FolderWatch::Snapshot FolderWatch::Take() const {
    Snapshot files;
    std::error_code error;
    // A file that goes while the folder is walked, or a folder that cannot be read, is simply not
    // in this snapshot: the next poll sees what is there then.
    for (fs::recursive_directory_iterator
             it(_folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || fileError) continue;
        Stamp stamp{it->file_size(fileError), it->last_write_time(fileError)};
        if (!fileError) files[it->path().string()] = stamp;
    }
    return files;
}

// True when two looks in a row agree and differ from the settled state. If a file grows from 10 to
// 20 bytes, the poll that first sees 20 gives false, the next gives true if nothing else changed,
// and the one after gives false.
bool FolderWatch::Poll() {
    Snapshot now = Take();
    const bool settled = now == _last && now != _settled;
    _last = std::move(now);
    if (settled) _settled = _last;
    return settled;
}

// Accepts a difference at once, without a second look, and settles it so that Poll does not report
// it again.
bool FolderWatch::Changed() {
    Snapshot now = Take();
    _last = now;
    if (now == _settled) return false;
    _settled = std::move(now);
    return true;
}

}  // namespace App

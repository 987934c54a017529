#include "app/FolderWatch.h"

namespace App {

namespace fs = std::filesystem;

FolderWatch::FolderWatch(fs::path folder)
    : _folder(std::move(folder)), _settled(Take()), _last(_settled) {}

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

bool FolderWatch::Poll() {
    Snapshot now = Take();
    const bool settled = now == _last && now != _settled;
    _last = std::move(now);
    if (settled) _settled = _last;
    return settled;
}

}  // namespace App

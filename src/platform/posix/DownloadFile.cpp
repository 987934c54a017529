#include "platform/posix/DownloadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Errors.h"
#include "platform/posix/HashFollower.h"

namespace Platform {
namespace {

// The process's file mode mask, read without changing it (umask() would, for every thread).
mode_t ProcessUmask() {
    static const mode_t mask = [] {
        std::FILE* status = std::fopen("/proc/self/status", "r");
        unsigned value = 022;
        if (status) {
            char line[256];
            while (std::fgets(line, sizeof line, status)) {
                if (std::sscanf(line, "Umask: %o", &value) == 1) break;
            }
            std::fclose(status);
        }
        return static_cast<mode_t>(value);
    }();
    return mask;
}

std::string ParentDirectory(const std::string& path) {
    const auto pos = path.find_last_of('/');
    if (pos == std::string::npos) return ".";
    return pos == 0 ? "/" : path.substr(0, pos);
}

std::string FileBytes(std::uint64_t bytes) { return std::to_string(bytes) + " bytes"; }

// Start writing the body to disk while it arrives, so that the sync before the file is moved into
// place has little left to do.
constexpr std::uint64_t kWritebackWindow = 8 << 20;

}  // namespace

DownloadFile::DownloadFile(std::string destination, std::string url, ILog* log)
    : _destination(std::move(destination)), _url(std::move(url)) {
    struct stat st {};
    if (::stat(_destination.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw IoError("Cannot download to " + _destination + ": it is a directory");
    const std::string templ = PartialFiles::PartTemplate(_destination);
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    const int fd = ::mkostemps(buf.data(), 5, O_CLOEXEC);
    if (fd < 0)
        std::rethrow_exception(
            ErrnoFailure(errno, "Cannot create the download file " + _destination));
    _partPath = buf.data();
    _recordPath = PartialFiles::RecordPathOf(_partPath);
    _fd = fd;
    // Taking over a broken download is a few renames and looks at metadata; its bytes are hashed
    // on the transfer thread. Done here so that the first progress already counts them.
    Adopt(log);
}

DownloadFile::~DownloadFile() {
    _hash.reset();  // it reads the file
    if (_fd >= 0) ::close(_fd);
}

std::exception_ptr DownloadFile::WriteFailure() const {
    if (_errno == 0) return nullptr;
    return ErrnoFailure(_errno, "Cannot write the download file " + _destination);
}

void DownloadFile::Adopt(ILog* log) {
    std::optional<PartialFiles::ResumeRecord> adopted;
    std::uint64_t kept = 0;
    for (const std::string& part : PartialFiles::PartsOf(_destination, _partPath)) {
        // Only the newest usable one is taken; every other partial file of this name goes.
        if (adopted) {
            PartialFiles::Remove(part);
            continue;
        }
        std::string problem;
        const auto record = PartialFiles::ReadRecord(PartialFiles::RecordPathOf(part), &problem);
        if (!problem.empty()) PartialFiles::LogDropped(log, part, problem);
        struct stat st {};
        if (!record || record->url != _url || !PartialFiles::YoungEnough(part) ||
            ::stat(part.c_str(), &st) != 0 || st.st_size == 0 ||
            static_cast<std::uint64_t>(st.st_size) > record->length) {
            PartialFiles::Remove(part);
            continue;
        }
        // The record takes this file's name first and the bytes follow it, so that a kill at any
        // point leaves the bytes beside a record; the old name's record goes last.
        if (!PartialFiles::CarryRecord(part, _partPath, *record) ||
            ::rename(part.c_str(), _partPath.c_str()) != 0) {
            ::unlink(_recordPath.c_str());
            PartialFiles::Remove(part);
            continue;
        }
        ::unlink(PartialFiles::RecordPathOf(part).c_str());
        // The path now names the adopted file; this download's own empty one is gone with it.
        const int fd = ::open(_partPath.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            _errno = errno;
            return;
        }
        ::close(_fd);
        _fd = fd;
        adopted = record;
        kept = static_cast<std::uint64_t>(st.st_size);
    }
    if (!adopted) return;
    if (::lseek(_fd, static_cast<off_t>(kept), SEEK_SET) != static_cast<off_t>(kept)) {
        _errno = errno;
        return;
    }
    _keptValidator = (adopted->isETag ? "E" : "L") + adopted->validator;
    _recordedLength = adopted->length;
    // Until an answer says otherwise the bytes can be taken up again: a break, a close or a kill
    // before the server answers keeps them with their record.
    _resumable = true;
    _kept = _written = _writebackFrom = kept;
}

void DownloadFile::HashAsWritten() {
    // The kept bytes are hashed beside the transfer of the rest, as is everything after.
    _hash = std::make_unique<HashFollower>(_fd);
    _hash->Advance(_written);
}

void DownloadFile::BeginBody(const std::optional<PartialFiles::ResumeRecord>& record) {
    // The file is empty here, so the record is complete before the first byte it speaks for.
    if (record) {
        _resumable = PartialFiles::WriteRecord(_recordPath, *record);
    } else {
        _resumable = false;
        ::unlink(_recordPath.c_str());
    }
}

bool DownloadFile::StartOver() {
    if (::ftruncate(_fd, 0) != 0 || ::lseek(_fd, 0, SEEK_SET) != 0) {
        _errno = errno;
        return false;
    }
    ::unlink(_recordPath.c_str());
    if (_hash) _hash->Restart();
    _written = _writebackFrom = 0;
    _resumable = false;
    return true;
}

bool DownloadFile::Append(const char* data, std::size_t size) {
    if (_errno != 0) return false;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(_fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            _errno = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    _written += size;
    if (_hash) _hash->Advance(_written);
    if (_written - _writebackFrom >= kWritebackWindow) {
        ::sync_file_range(_fd, static_cast<off_t>(_writebackFrom),
                          static_cast<off_t>(_written - _writebackFrom), SYNC_FILE_RANGE_WRITE);
        _writebackFrom = _written;
    }
    return true;
}

void DownloadFile::Close() {
    _hash.reset();
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

void DownloadFile::Discard(bool broken) {
    Close();
    if (!(broken && _resumable && _written > 0)) Remove();
}

std::exception_ptr DownloadFile::Seal() {
    if (_hash) _digest = _hash->Finish(_written);
    _hash.reset();
    std::exception_ptr failure;
    if (::fsync(_fd) != 0)
        failure = ErrnoFailure(errno, "Cannot sync the download file " + _destination);
    // The file is readable like any other the user's programs write (mkstemp made it 0600).
    if (!failure && ::fchmod(_fd, 0666 & ~ProcessUmask()) != 0)
        failure = ErrnoFailure(errno, "Cannot set the mode of the download file " + _destination);
    if (::close(_fd) != 0 && !failure)
        failure = ErrnoFailure(errno, "Cannot close the download file " + _destination);
    _fd = -1;
    if (failure) Remove();
    return failure;
}

std::string DownloadFile::Verify(const DownloadCheck& check, const std::string& contentType) const {
    if (check.size && _written != *check.size)
        return "The file is " + FileBytes(_written) + ", the add-on " + FileBytes(*check.size);
    if (!check.sha256.empty()) {
        if (_digest.empty()) return "The file could not be read back to take its SHA-256";
        if (_digest != check.sha256)
            return "The file's SHA-256 is " + _digest + ", the add-on's " + check.sha256;
    }
    if (check.content) {
        try {
            check.content(ReceivedFile{_partPath, contentType, _written});
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    return {};
}

std::exception_ptr DownloadFile::Commit() {
    if (::rename(_partPath.c_str(), _destination.c_str()) != 0) {
        std::exception_ptr failure =
            ErrnoFailure(errno, "Cannot move the download into place at " + _destination);
        Remove();
        return failure;
    }
    // After the rename: until then the bytes may still be needed, and a record without its file
    // is only a leftover for the next start.
    ::unlink(_recordPath.c_str());
    // The rename is durable once the directory is synced; without it a crash could lose the file.
    const int dir =
        ::open(ParentDirectory(_destination).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return nullptr;
}

void DownloadFile::Remove() const { PartialFiles::Remove(_partPath); }

}  // namespace Platform

/*
 * Names, records and cleans up the partial files of downloads, so that a broken one can be
 * continued. A partial file and its record differ just in their suffix, so either path is derived
 * from the other. WriteRecord and ReadRecord share a small text format: a fixed first line, then
 * one "key value" pair per line. PartsOf finds candidates for one destination, while RemoveStale
 * goes through a directory and deletes what fails the checks of shape, ownership, record, age and
 * size. State lives on disk alone, and the order of file operations keeps it consistent.
 */
#include "platform/posix/PartialFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <sstream>

#include "base/ErrnoText.h"
#include "platform/AppFileNames.h"
#include "platform/ILog.h"

namespace Platform::PartialFiles {
namespace {

constexpr std::size_t kNameMax = 255;
constexpr std::string_view kPartSuffix = AppFileNames::PartSuffix;
constexpr std::string_view kRecordSuffix = AppFileNames::ResumeSuffix;
constexpr std::size_t kRandom = AppFileNames::PartRandomLength;
// ".XXXXXX.resume", the longer of the two endings.
constexpr std::size_t kLongestEnding = 1 + kRandom + kRecordSuffix.size();
constexpr const char* kMagic = "addon-app partial download 1";
// No record is longer: an address, a validator and a number.
constexpr std::size_t kRecordMax = 64 * 1024;

// "a.zip" gives ".", "/a.zip" gives "/" and "/d/a.zip" gives "/d".
std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The longest ending takes 1 + 6 + 7 = 14 bytes, which leaves 255 - 14 = 241 for the name.
std::string CutName(const std::string& name) {
    return name.substr(0, std::min(name.size(), kNameMax - kLongestEnding));
}

// "<base>.XXXXXX<suffix>": the base, or nothing when the name is not of that shape.
std::optional<std::string> BaseOf(const std::string& name, std::string_view suffix) {
    // The last 1 demands a base of at least one character. For "a.Ab12Cd.part", 13 bytes long,
    // randomStart is 13 - 5 - 6 = 2, the dot is at 1 and the base is "a".
    if (name.size() < 1 + kRandom + suffix.size() + 1 || !name.ends_with(suffix))
        return std::nullopt;
    const std::size_t randomStart = name.size() - suffix.size() - kRandom;
    if (name[randomStart - 1] != '.') return std::nullopt;
    for (std::size_t i = randomStart; i < randomStart + kRandom; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return std::nullopt;
    return name.substr(0, randomStart - 1);
}

std::vector<std::string> Entries(const std::string& directory) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    // A directory that cannot be opened counts as empty, so callers find nothing to resume or
    // delete.
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// lstat looks at a symbolic link itself, so a link is not taken for a regular file. The mode must
// be exactly 0600 and the owner the current user.
bool IsOurPart(const std::string& path, struct stat* out = nullptr) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0777) != 0600 ||
        st.st_uid != ::getuid())
        return false;
    if (out) *out = st;
    return true;
}

// Reads a file of at most kRecordMax bytes whole; 0, or the errno (EFBIG: longer).
int ReadSmall(const std::string& path, std::string& text) {
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno;
    char buffer[4096];
    int result = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = errno;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // The text read so far stays with the caller, which lets IsOurRecord judge an overlong
        // file by its start.
        if (text.size() > kRecordMax) {
            result = EFBIG;
            break;
        }
    }
    ::close(fd);
    return result;
}

// A record file is the app's when it starts with the record's first line, or when it is a 0600
// file of ours that holds only the start of that line (a record the app was killed in writing).
bool IsOurRecord(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
        return false;
    std::string text;
    const int read = ReadSmall(path, text);
    if (read != 0 && read != EFBIG) return false;
    const std::string firstLine = std::string(kMagic) + "\n";
    if (text.starts_with(firstLine) || text == kMagic) return true;
    // An empty file passes here too, since every string starts with the empty one; the 0600 mode
    // is what limits this case.
    return (st.st_mode & 0777) == 0600 && firstLine.starts_with(text);
}

}  // namespace

std::string PartTemplate(const std::string& destination) {
    const std::string dir = DirectoryOf(destination);
    // A bare name stays bare, without "./", and a destination in the root gets a single slash:
    // "/a.zip" becomes "/a.zip.XXXXXX.part".
    return (destination.find('/') == std::string::npos ? "" : dir + (dir == "/" ? "" : "/")) +
           CutName(NameOf(destination)) + ".XXXXXX" + std::string(kPartSuffix);
}

// Cuts the suffix by length without comparing it, so partPath must end in it.
std::string RecordPathOf(const std::string& partPath) {
    return partPath.substr(0, partPath.size() - kPartSuffix.size()) + std::string(kRecordSuffix);
}

bool WriteRecord(const std::string& recordPath, const ResumeRecord& record) {
    // A line break in a value would start a new line that ReadRecord could take for another field,
    // so it is refused before any file is touched.
    for (const std::string* field : {&record.url, &record.validator})
        if (field->find_first_of("\r\n") != std::string::npos) return false;
    std::ostringstream text;
    text << kMagic << "\nurl " << record.url << "\n"
         << (record.isETag ? "etag " : "last-modified ") << record.validator << "\nlength "
         << record.length << "\n";
    const std::string bytes = text.str();
    const int fd = ::open(recordPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // The close stands first so that it runs even after a short write. A record that did not get
    // out whole is deleted rather than left for a resume to read.
    if (::close(fd) != 0 || done != bytes.size()) {
        ::unlink(recordPath.c_str());
        return false;
    }
    return true;
}

bool CarryRecord(const std::string& fromPart, const std::string& toPart,
                 const ResumeRecord& record) {
    // The target is unlinked first because link fails on an existing name. After a hard link both
    // names share one file, so the record survives when the old name is removed.
    const std::string from = RecordPathOf(fromPart), to = RecordPathOf(toPart);
    ::unlink(to.c_str());
    return ::link(from.c_str(), to.c_str()) == 0 || WriteRecord(to, record);
}

std::optional<ResumeRecord> ReadRecord(const std::string& recordPath, std::string* problem) {
    auto fails = [problem](std::string why) -> std::optional<ResumeRecord> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (problem) problem->clear();
    std::string text;
    // A missing record returns nothing and leaves *problem empty; that is how RemoveStale tells it
    // from an unreadable one, which it logs.
    if (const auto read = ReadSmall(recordPath, text); read != 0)
        return read == ENOENT
                   ? std::nullopt
                   : fails(read == EFBIG ? "it is longer than a record can be"
                                         : "it cannot be read: " + Base::ErrnoText(read));
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kMagic) return fails("it is not a resume record");
    ResumeRecord record;
    bool url = false, validator = false, length = false;
    while (std::getline(in, line)) {
        // Splits at the first space, so a value may hold spaces itself, as a Last-Modified date
        // does. Keys not known below are skipped.
        const auto space = line.find(' ');
        if (space == std::string::npos) return fails("it holds a line without a value");
        const std::string key = line.substr(0, space), value = line.substr(space + 1);
        if (key == "url") {
            record.url = value;
            // An empty value counts as a missing field, and a repeated key replaces the earlier
            // value.
            url = !value.empty();
        } else if (key == "etag" || key == "last-modified") {
            record.validator = value;
            record.isETag = key == "etag";
            validator = !value.empty();
        } else if (key == "length") {
            const char* end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, record.length);
            if (error == std::errc::result_out_of_range)
                return fails("its length " + value + " does not fit in 64 bits");
            // from_chars stops at the first character that is no digit, so "12x" leaves stop short
            // of end and is refused, as is a length of zero.
            if (error != std::errc() || stop != end || record.length == 0)
                return fails("its length '" + value + "' is no number of bytes");
            length = true;
        }
    }
    if (!url) return fails("it names no address");
    if (!validator) return fails("it holds no validator");
    if (!length) return fails("it holds no length");
    return record;
}

std::vector<std::string> PartsOf(const std::string& destination, const std::string& ownPart) {
    const std::string dir = DirectoryOf(destination);
    // Cut just as PartTemplate cuts it; otherwise the partial files of a very long name would not
    // match.
    const std::string base = CutName(NameOf(destination));
    std::vector<std::pair<long long, std::string>> found;
    for (const std::string& name : Entries(dir)) {
        if (BaseOf(name, kPartSuffix) != base) continue;
        const std::string path = dir + "/" + name;
        struct stat st {};
        // Compared by file name as well, because ownPart may spell the directory differently:
        // "a.zip.Ab12Cd.part" is found here as "./a.zip.Ab12Cd.part".
        if (path == ownPart || NameOf(ownPart) == name || !IsOurPart(path, &st)) continue;
        found.emplace_back(static_cast<long long>(st.st_mtim.tv_sec), path);
    }
    // Sorts by modification time in whole seconds; files of the same second come in no particular
    // order.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> paths;
    for (auto& [time, path] : found) paths.push_back(std::move(path));
    return paths;
}

bool YoungEnough(const std::string& partPath) {
    struct stat st {};
    if (::stat(partPath.c_str(), &st) != 0) return false;
    // Writing updates the modification time, so the age counts from the last bytes received, not
    // from the download's start.
    const auto written = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    return std::chrono::system_clock::now() - written < kMaxAge;
}

// Neither unlink is checked: a file that is already gone is fine. The partial file goes first, so
// an interruption leaves at most a lone record, which RemoveStale clears.
void Remove(const std::string& partPath) {
    ::unlink(partPath.c_str());
    ::unlink(RecordPathOf(partPath).c_str());
}

void RemoveStale(const std::string& directory, ILog* log) {
    // The names are listed before anything is deleted, so a record removed with its partial file
    // may still come up; IsOurRecord is then false for it.
    for (const std::string& name : Entries(directory)) {
        const std::string path = directory + "/" + name;
        if (BaseOf(name, kPartSuffix)) {
            struct stat st {};
            if (!IsOurPart(path, &st)) continue;
            std::string problem;
            const auto record = ReadRecord(RecordPathOf(path), &problem);
            if (!problem.empty()) LogDropped(log, path, problem);
            // A partial file as long as the record's length still counts: 100 of 100 bytes is
            // usable, 101 is not.
            const bool usable = record && YoungEnough(path) &&
                                static_cast<std::uint64_t>(st.st_size) <= record->length;
            if (usable) continue;
            ::unlink(path.c_str());
            // The record is checked on its own, so a foreign file that merely has the matching
            // name stays.
            if (IsOurRecord(RecordPathOf(path))) ::unlink(RecordPathOf(path).c_str());
        } else if (BaseOf(name, kRecordSuffix)) {
            const std::string part =
                path.substr(0, path.size() - kRecordSuffix.size()) + std::string(kPartSuffix);
            struct stat st {};
            // Any file under the partial name keeps the record here, even one that is not ours;
            // only a record standing alone is deleted.
            if (::lstat(part.c_str(), &st) == 0) continue;  // judged with its partial file
            if (IsOurRecord(path)) ::unlink(path.c_str());
        }
    }
}

// Logged at information level because the download itself goes on; a null log is accepted and
// skips the line.
void LogDropped(ILog* log, const std::string& partPath, const std::string& problem) {
    if (log)
        log->Info("The broken download " + partPath + " starts over: its resume record " +
                  RecordPathOf(partPath) + " does not read (" + problem + ")");
}

}  // namespace Platform::PartialFiles

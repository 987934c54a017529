#include "platform/desktop/PartialFiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/AppFileNames.h"

namespace Platform::PartialFiles {
namespace {

constexpr std::size_t kNameMax = 255;
constexpr std::string_view kPartSuffix = AppFileNames::PartSuffix;
constexpr std::string_view kRecordSuffix = AppFileNames::ResumeSuffix;
constexpr std::size_t kRandom = AppFileNames::PartRandomLength;
// ".XXXXXX.resume", the longer of the two endings.
constexpr std::size_t kLongestEnding = 1 + kRandom + kRecordSuffix.size();
// ReadRecord refuses a file that starts otherwise, so a changed text makes existing records
// unusable and keeps RemoveStale from deleting orphans that carry the old one.
constexpr const char* kMagic = "addon-app partial download 1";

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A 250-byte name is cut to 255 - 14 = 241 bytes, and the longer ending brings it back to exactly
// 255.
std::string CutName(const std::string& name) {
    return name.substr(0, std::min(name.size(), kNameMax - kLongestEnding));
}

// "<base>.XXXXXX<suffix>": the base, or nothing when the name is not of that shape.
std::optional<std::string> BaseOf(const std::string& name, std::string_view suffix) {
    if (name.size() < 1 + kRandom + suffix.size() + 1 || !name.ends_with(suffix))
        return std::nullopt;
    // For "a.zip.Ab12Cd.part", 17 characters long, this is 17 - 5 - 6 = 6: the dot sits at 5 and
    // the base is the first five characters, "a.zip".
    const std::size_t randomStart = name.size() - suffix.size() - kRandom;
    if (name[randomStart - 1] != '.') return std::nullopt;
    for (std::size_t i = randomStart; i < randomStart + kRandom; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return std::nullopt;
    return name.substr(0, randomStart - 1);
}

std::vector<std::string> Entries(const std::string& directory) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// lstat does not follow links, so a symbolic link is refused even when its target would pass. out
// is written only on success.
bool IsOurPart(const std::string& path, struct stat* out = nullptr) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0777) != 0600 ||
        st.st_uid != ::getuid())
        return false;
    if (out) *out = st;
    return true;
}

}  // namespace

std::string PartTemplate(const std::string& destination) {
    const std::string dir = DirectoryOf(destination);
    return (destination.find('/') == std::string::npos ? "" : dir + (dir == "/" ? "" : "/")) +
           CutName(NameOf(destination)) + ".XXXXXX" + std::string(kPartSuffix);
}

std::string RecordPathOf(const std::string& partPath) {
    return partPath.substr(0, partPath.size() - kPartSuffix.size()) + std::string(kRecordSuffix);
}

bool WriteRecord(const std::string& recordPath, const ResumeRecord& record) {
    // The record has one field per line, so a line break inside a value would read back as a
    // further field.
    for (const std::string* field : {&record.url, &record.validator})
        if (field->find_first_of("\r\n") != std::string::npos) return false;
    std::ofstream out(recordPath, std::ios::trunc);
    out << kMagic << "\nurl " << record.url << "\n"
        << (record.isETag ? "etag " : "last-modified ") << record.validator << "\nlength "
        << record.length << "\n";
    // Closing flushes the buffer, so a full disk shows in the stream's state before the test
    // below.
    out.close();
    if (!out) {
        ::unlink(recordPath.c_str());
        return false;
    }
    return true;
}

std::optional<ResumeRecord> ReadRecord(const std::string& recordPath) {
    std::ifstream in(recordPath);
    std::string line;
    if (!std::getline(in, line) || line != kMagic) return std::nullopt;
    ResumeRecord record;
    bool url = false, validator = false, length = false;
    while (std::getline(in, line)) {
        // Only the first space separates, so a date value keeps its own spaces. Unknown keys are
        // skipped, and a repeated key overrides the earlier one.
        const auto space = line.find(' ');
        if (space == std::string::npos) return std::nullopt;
        const std::string key = line.substr(0, space), value = line.substr(space + 1);
        if (key == "url") {
            record.url = value;
            url = true;
        } else if (key == "etag" || key == "last-modified") {
            record.validator = value;
            record.isETag = key == "etag";
            validator = !value.empty();
        } else if (key == "length") {
            // stoull alone would accept a sign, leading blanks or trailing text.
            if (value.empty() || !std::all_of(value.begin(), value.end(), ::isdigit))
                return std::nullopt;
            record.length = std::stoull(value);
            length = true;
        }
    }
    if (!url || !validator || !length) return std::nullopt;
    return record;
}

std::vector<std::string> PartsOf(const std::string& destination, const std::string& ownPart) {
    const std::string dir = DirectoryOf(destination);
    // Cut as PartTemplate cuts it, or a long name would not match its own partial files.
    const std::string base = CutName(NameOf(destination));
    std::vector<std::pair<long long, std::string>> found;
    for (const std::string& name : Entries(dir)) {
        if (BaseOf(name, kPartSuffix) != base) continue;
        const std::string path = dir + "/" + name;
        struct stat st {};
        // The names are compared too because the paths can differ in form: for the destination
        // "a.zip", PartTemplate gives no directory while path here starts with "./".
        if (path == ownPart || NameOf(ownPart) == name || !IsOurPart(path, &st)) continue;
        found.emplace_back(static_cast<long long>(st.st_mtim.tv_sec), path);
    }
    // Times are whole seconds, so files written within the same second come in no particular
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
    const auto written = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    return std::chrono::system_clock::now() - written < kMaxAge;
}

void Remove(const std::string& partPath) {
    ::unlink(partPath.c_str());
    ::unlink(RecordPathOf(partPath).c_str());
}

void RemoveStale(const std::string& directory) {
    // The listing is complete before the loop starts, so deleting files does not disturb it.
    for (const std::string& name : Entries(directory)) {
        const std::string path = directory + "/" + name;
        if (BaseOf(name, kPartSuffix)) {
            struct stat st {};
            if (!IsOurPart(path, &st)) continue;
            const auto record = ReadRecord(RecordPathOf(path));
            // A partial file longer than the recorded full length cannot be the start of that
            // body; an equal length still passes.
            const bool usable = record && YoungEnough(path) &&
                                static_cast<std::uint64_t>(st.st_size) <= record->length;
            if (!usable) Remove(path);
        } else if (const auto base = BaseOf(name, kRecordSuffix)) {
            const std::string part =
                path.substr(0, path.size() - kRecordSuffix.size()) + std::string(kPartSuffix);
            struct stat st {};
            if (::lstat(part.c_str(), &st) == 0) continue;  // judged with its partial file
            std::ifstream in(path);
            std::string first;
            if (std::getline(in, first) && first == kMagic) ::unlink(path.c_str());
        }
    }
}

}  // namespace Platform::PartialFiles

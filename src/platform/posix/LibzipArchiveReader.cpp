/*
 * Lists a zip archive's entries and reads single entries into memory through libzip. Each public
 * call opens the archive afresh and closes it on return or throw, so no state is kept between
 * calls. Failures become ArchiveError with a reason in words. ReadEntry finds the entry in the
 * directory, checks its announced size, and then compares that size with what really unpacks.
 */
#include "platform/posix/LibzipArchiveReader.h"

#include <zip.h>

#include <memory>

namespace Platform {
namespace {

struct ArchiveCloser {
    // zip_discard closes without writing anything back and cannot fail, which suits a deleter.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

std::string OpenErrorReason(int code) {
    switch (code) {
        case ZIP_ER_NOZIP:
            return "not a zip archive";
        case ZIP_ER_INCONS:
            return "the archive is damaged or truncated";
        case ZIP_ER_NOENT:
            return "the file is missing";
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
            return "the file cannot be read";
        default: {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            // Copied into a string first, because zip_error_fini may free the text.
            std::string text = zip_error_strerror(&error);
            zip_error_fini(&error);
            return text;
        }
    }
}

Archive Open(const std::string& path) {
    int code = 0;
    // Not ZIP_CHECKCONS: see the header.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) throw ArchiveError(OpenErrorReason(code));
    return Archive(archive);
}

}  // namespace

std::vector<std::string> LibzipArchiveReader::EntryNames(const std::string& path) const {
    const Archive archive = Open(path);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        // ZIP_FL_ENC_RAW gives the name's stored bytes unconverted; ReadEntry looks names up the
        // same way, so a name from this list matches there.
        const char* name =
            zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name)
            throw ArchiveError(std::string("cannot read the archive's directory: ") +
                               zip_strerror(archive.get()));
        names.emplace_back(name);
    }
    return names;
}

std::string LibzipArchiveReader::ReadEntry(const std::string& path, const std::string& name,
                                           std::size_t maxBytes) const {
    const Archive archive = Open(path);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive.get(), name.c_str(), ZIP_FL_ENC_RAW, &stat) != 0)
        throw ArchiveError("the archive holds no " + name);
    // Checked before the buffer is allocated, so an announced size cannot ask for more than
    // maxBytes. An entry of unknown size is refused as well.
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > maxBytes)
        throw ArchiveError(name + " is larger than " + std::to_string(maxBytes) + " bytes");
    zip_file_t* file = zip_fopen_index(archive.get(), stat.index, 0);
    if (!file) throw ArchiveError("cannot read " + name + ": " + zip_strerror(archive.get()));
    std::string data(static_cast<std::size_t>(stat.size), '\0');
    std::size_t done = 0;
    std::string failure;
    // Reading up to the end is what checks the CRC, so read once more past the announced size.
    for (;;) {
        char extra;
        // For a 10-byte entry the reads fill data until done is 10, then ask for one byte into
        // extra. Zero there is the proper end; a byte there means the directory announced too
        // little. An empty entry goes to extra at once.
        char* into = done < data.size() ? data.data() + done : &extra;
        const zip_uint64_t want = done < data.size() ? data.size() - done : 1;
        const zip_int64_t n = zip_fread(file, into, want);
        if (n < 0) {
            failure = zip_file_strerror(file);
            break;
        }
        if (n == 0) break;
        if (done >= data.size()) {
            failure = "more data than the directory says";
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Closed before the throw below, as no owner object would do it.
    zip_fclose(file);
    if (failure.empty() && done != data.size()) failure = "the entry ends early";
    if (!failure.empty()) throw ArchiveError("cannot read " + name + ": " + failure);
    return data;
}

}  // namespace Platform

/*
 * Builds zip archives with libzip in a temporary file and returns their bytes, so the caller has
 * no file to look after. MakeZip turns a failing step into a runtime_error, and AddonArchive feeds
 * it a manifest and a filler of the wanted size.
 */
#include "support/ZipArchives.h"

#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/Files.h"

namespace TestSupport {

std::string MakeZip(const std::vector<ZipEntry>& entries) {
    // mkstemp creates the file and writes the chosen name over the X characters in place.
    std::string path = (std::filesystem::temp_directory_path() / "zip-XXXXXX").string();
    const int fd = ::mkstemp(path.data());
    if (fd < 0) throw std::runtime_error("MakeZip: cannot make a temporary file");
    ::close(fd);
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_TRUNCATE, &code);
    if (!archive) throw std::runtime_error("MakeZip: zip_open failed");
    for (const ZipEntry& entry : entries) {
        // The source borrows entry.data, which libzip reads in zip_close, so `entries` must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds.
            if (source) zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("MakeZip: cannot add " + entry.name);
        }
        // A fixed time, so that the same entries always make the same bytes.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 1700000000, 0);
        if (entry.stored)
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("MakeZip: zip_close failed");
    }
    std::string bytes = ReadFile(path);
    std::filesystem::remove(path);
    return bytes;
}

std::string AddonArchive(std::size_t filler, char variant) {
    std::string data(filler, '\0');
    // With 'a', the first bytes are a, h, o, c (offsets 0, 7, 14, 21 % 19 = 2).
    for (std::size_t i = 0; i < filler; ++i) data[i] = static_cast<char>(variant + (i * 7) % 19);
    return MakeZip(
        {{"pack/manifest.json", R"({"format_version": 2, "header": {"name": "Test pack"}})"},
         {"pack/filler.bin", std::move(data), true}});
}

}  // namespace TestSupport

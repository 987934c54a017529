#include "window/DesktopAssetProbe.h"

#include <SDL.h>
#include <cairo.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "addon_load/AddonFileCheck.h"
#include "platform/IFileSystem.h"
#include "platform/posix/LibzipArchiveReader.h"
#include "scene/SceneAssets.h"
#include "window/DecodedPictures.h"

namespace Window {

namespace {

// Where a PNG file ends too early, from its chunk list alone (each chunk: length, type, data,
// checksum; the last is IEND); nothing when the file holds all its chunks up to IEND.
std::optional<std::string> WherePngIsCutShort(const std::string& path) {
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;  // unreadable files are the decoder's to report
    std::ifstream in(path, std::ios::binary);
    std::uintmax_t at = 8;  // after the signature
    for (;;) {
        if (at == fileSize) {
            return "it ends at byte " + std::to_string(fileSize) +
                   " without the end chunk (IEND) that closes every PNG file";
        }
        std::array<unsigned char, 8> head{};
        in.seekg(static_cast<std::streamoff>(at));
        in.read(reinterpret_cast<char*>(head.data()), head.size());
        if (in.gcount() != static_cast<std::streamsize>(head.size())) {
            return "it ends at byte " + std::to_string(fileSize) + ", inside a chunk's header";
        }
        const std::uint32_t length =
            static_cast<std::uint32_t>(head[0]) << 24 | static_cast<std::uint32_t>(head[1]) << 16 |
            static_cast<std::uint32_t>(head[2]) << 8 | static_cast<std::uint32_t>(head[3]);
        const std::string type(reinterpret_cast<const char*>(head.data()) + 4, 4);
        const std::uintmax_t end = at + 12 + length;  // length, type, data, checksum
        if (end > fileSize) {
            return "it ends at byte " + std::to_string(fileSize) + ", inside its " + type +
                   " chunk, which needs " + std::to_string(end) + " bytes";
        }
        if (type == "IEND") return std::nullopt;
        at = end;
    }
}

}  // namespace

void DesktopAssetProbe::CheckImage(const std::string& path) const {
    SceneFile::CheckImageSize(SceneFile::ReadPngSize(path));
    if (const auto cut = WherePngIsCutShort(path)) {
        throw std::runtime_error("the image file is cut short (truncated): " + *cut);
    }
    cairo_surface_t* surface = DecodedPictures::Decode(path);
    const cairo_status_t status = cairo_surface_status(surface);
    if (_keep && status == CAIRO_STATUS_SUCCESS) _keep->Keep(path, surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_NO_MEMORY) {
        // Cairo names any failure inside the PNG decoder so; the picture is within the size a
        // phone takes, so what failed is its data.
        throw std::runtime_error("the image does not decode: its picture data is damaged");
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("the image does not decode: ") +
                                 cairo_status_to_string(status));
    }
}

void DesktopAssetProbe::CheckSound(const std::string& path) const {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &samples, &length)) {
        throw std::runtime_error(std::string("the sound does not open: ") + SDL_GetError());
    }
    SDL_FreeWAV(samples);
}

void DesktopAssetProbe::CheckAddon(const std::string& path) const {
    const Platform::LibzipArchiveReader archives;
    Platform::ReceivedFile file;
    file.path = path;
    file.size = std::filesystem::file_size(path);
    AddonLoad::AddonFileCheck(archives).Check(Platform::IFileSystem::GetFileName(path), file);
}

}  // namespace Window

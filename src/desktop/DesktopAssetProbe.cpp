/*
 * Checks assets by opening them with the desktop's own libraries and throwing away the result. A
 * check that returns has passed; a failure is thrown with the library's reason in its text.
 */
#include "desktop/DesktopAssetProbe.h"

#include <SDL.h>
#include <cairo.h>

#include <filesystem>
#include <stdexcept>

#include "addon_load/AddonFileCheck.h"
#include "platform/IFileSystem.h"
#include "platform/desktop/LibzipArchiveReader.h"

namespace Desktop {

void DesktopAssetProbe::CheckImage(const std::string& path) const {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports a failure through an error surface, not a null pointer, so the status is read
    // before the surface is destroyed, and it is destroyed on both paths.
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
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
    // Throws by itself when the file is missing, so the addon check runs only with a real size.
    file.size = std::filesystem::file_size(path);
    AddonLoad::AddonFileCheck(archives).Check(Platform::IFileSystem::GetFileName(path), file);
}

}  // namespace Desktop

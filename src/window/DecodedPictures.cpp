/*
 * Holds decoded Cairo surfaces by path until Take hands each out once, with a file stamp that
 * shows whether the file changed meanwhile. Keep adds a reference of its own, Take passes that
 * reference on to its caller, and the destructor drops those left over. The map and _bytes, the
 * sum of its entries' sizes, change together under _mutex.
 */
#include "window/DecodedPictures.h"

#include <sys/stat.h>

namespace Window {

std::atomic<std::size_t> DecodedPictures::_decodings{0};

DecodedPictures::~DecodedPictures() {
    for (auto& [path, kept] : _kept) cairo_surface_destroy(kept.picture);
}

DecodedPictures& DecodedPictures::Shared() {
    // Never destroyed: a renderer that goes at exit may still ask it.
    static DecodedPictures* const shared = new DecodedPictures;
    return *shared;
}

cairo_surface_t* DecodedPictures::Decode(const std::string& path) {
    ++_decodings;
    return cairo_image_surface_create_from_png(path.c_str());
}

bool DecodedPictures::StampOf(const std::string& path, Stamp& stamp) {
    struct stat s {};
    if (stat(path.c_str(), &s) != 0) return false;
    stamp.size = static_cast<std::uintmax_t>(s.st_size);
    stamp.file = static_cast<std::uintmax_t>(s.st_ino);
    stamp.changed = s.st_ctim;
    return true;
}

void DecodedPictures::Keep(const std::string& path, cairo_surface_t* picture) {
    if (!picture || cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE) {
        return;
    }
    Stamp stamp;
    if (!StampOf(path, stamp)) return;
    // Row padding counts too: with a stride of 4000 bytes, 500 rows make 2,000,000.
    const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(picture)) *
                              static_cast<std::size_t>(cairo_image_surface_get_height(picture));
    const std::lock_guard<std::mutex> lock(_mutex);
    // An older picture of this path goes first, even if the new one then does not fit, so its
    // bytes are not counted twice.
    if (const auto it = _kept.find(path); it != _kept.end()) {
        _bytes -= it->second.bytes;
        cairo_surface_destroy(it->second.picture);
        _kept.erase(it);
    }
    if (_bytes + bytes > MaxBytes) return;
    _kept.emplace(path, Kept{cairo_surface_reference(picture), stamp, bytes});
    _bytes += bytes;
    ++_generation;
}

cairo_surface_t* DecodedPictures::Take(const std::string& path) {
    Kept kept{};
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _kept.find(path);
        if (it == _kept.end()) return nullptr;
        // Copies the pointer along with its reference; erasing the entry releases nothing.
        kept = it->second;
        _bytes -= kept.bytes;
        _kept.erase(it);
    }
    // The entry has left the map, so the file can be looked at without holding the lock.
    Stamp now;
    if (!StampOf(path, now) || !(now == kept.stamp)) {
        cairo_surface_destroy(kept.picture);
        return nullptr;
    }
    return kept.picture;
}

std::size_t DecodedPictures::Bytes() const {
    const std::lock_guard<std::mutex> lock(_mutex);
    return _bytes;
}

}  // namespace Window

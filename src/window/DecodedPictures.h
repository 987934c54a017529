#pragma once
// Pictures decoded ahead of their first draw, handed from the one that decoded them to the one
// that draws them: the scene loader's check of an image decodes it to see that it decodes, and
// the renderer draws that decoding instead of reading and decoding the file a second time.
//
// A kept picture is handed over only while its file is the one that was decoded (the same size,
// change time and file number), so an edit made in between is read anew. At most MaxBytes of
// pixels wait here; a decoding beyond that is not kept (its first draw decodes it again). Safe to
// use from several threads (the scene loads on one of its own while the window opens).
//
// Every PNG decoding of the window layer goes through Decode, which counts them.
#include <cairo.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <string>

namespace Window {

class DecodedPictures {
public:
    static constexpr std::size_t MaxBytes = 128u << 20;

    DecodedPictures() = default;
    ~DecodedPictures();
    DecodedPictures(const DecodedPictures&) = delete;
    DecodedPictures& operator=(const DecodedPictures&) = delete;

    // The one the scene loads of the app hand their pictures through.
    static DecodedPictures& Shared();

    // Decodes the PNG file at `path` with Cairo; the caller owns the surface (whose status tells
    // whether it decoded).
    static cairo_surface_t* Decode(const std::string& path);
    // How many decodings Decode made in this process so far.
    static std::size_t Decodings() { return _decodings.load(); }

    // Keeps a decoded picture of the file at `path` (a reference of its own) for a later Take.
    void Keep(const std::string& path, cairo_surface_t* picture);
    // The picture kept for `path`, now owned by the caller, when its file is still the one that
    // was decoded; nullptr otherwise.
    cairo_surface_t* Take(const std::string& path);
    // Counts the Keep calls that kept something: a drawer that remembers it sees at a glance
    // whether pictures it holds may have been decoded anew.
    std::uint64_t Generation() const { return _generation.load(); }
    std::size_t Bytes() const;

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::uintmax_t file = 0;
        std::timespec changed{};
        bool operator==(const Stamp& o) const {
            return size == o.size && file == o.file && changed.tv_sec == o.changed.tv_sec &&
                   changed.tv_nsec == o.changed.tv_nsec;
        }
    };
    struct Kept {
        cairo_surface_t* picture;
        Stamp stamp;
        std::size_t bytes;
    };
    static bool StampOf(const std::string& path, Stamp& stamp);

    mutable std::mutex _mutex;
    std::map<std::string, Kept> _kept;
    std::size_t _bytes = 0;
    std::atomic<std::uint64_t> _generation{0};
    static std::atomic<std::size_t> _decodings;
};

}  // namespace Window

/*
 * Reads the first 24 bytes of an image file, checks for a PNG signature followed by an IHDR chunk,
 * and takes the size from there; each failure is a ValueError naming the file.
 */
#include "scene/PngSize.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "scene/ValueError.h"

namespace SceneFile {

PngSize ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ValueError("cannot read image file '" + path + "'");
    // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4).
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const bool isPng = in.gcount() == static_cast<std::streamsize>(head.size()) &&
                       std::equal(std::begin(signature), std::end(signature), head.begin()) && head[12] == 'I' &&
                       head[13] == 'H' && head[14] == 'D' && head[15] == 'R';
    if (!isPng) throw ValueError("image file '" + path + "' is not a PNG image");
    auto big = [&](std::size_t at) {
        // PNG stores the high byte first: 00 00 01 2C is 300. Each byte is widened before its
        // shift, because 0x80 or more shifted by 24 does not fit an int.
        return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | static_cast<std::uint32_t>(head[at + 3]);
    };
    const std::uint32_t w = big(16), h = big(20);
    // 32768 itself still passes; the bound also keeps the casts to int below in range.
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) {
        throw ValueError("image file '" + path + "' has a size the app cannot take");
    }
    return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace SceneFile

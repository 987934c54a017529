/*
 * Builds a PNG file in memory and writes it out in one go. The pixel rows are laid out raw,
 * compressed with zlib, and wrapped with the header and end marker as chunks, in the order the
 * format demands. Any failure throws, so a normal return means the stream took all the bytes.
 */
#include "support/SolidPng.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace TestSupport {

namespace {

void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
    // Highest byte first, as PNG stores its integers: 0x00000102 becomes 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// One chunk: length, type, data, CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, const char (&type)[5],
              const std::vector<unsigned char>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the CRC leaves the length out.
    const std::size_t typeAt = out.size();
    // The array's fifth char is the string's terminator and stays out of the file.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

void WriteSolidPng(const std::string& path, int width, int height, unsigned rgba) {
    if (width <= 0 || height <= 0) throw std::runtime_error("a PNG needs a positive size: " + path);
    // Rows of 8-bit RGBA, each after filter type 0.
    std::vector<unsigned char> raw;
    // One filter byte plus four bytes a pixel in each row: 2 by 3 pixels take 3 * (1 + 8) = 27
    // bytes.
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            // Going from the top byte down turns 0xRRGGBBAA into the R, G, B, A order of the file.
            for (int shift = 24; shift >= 0; shift -= 8)
                raw.push_back(static_cast<unsigned char>(rgba >> shift));
        }
    }
    // Goes into compress as the buffer's capacity and comes back as the length used, hence the
    // resize below.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
        throw std::runtime_error("cannot compress " + path);
    packed.resize(packedSize);

    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(),
                  {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    // Flushing brings out buffered write errors while they can still be thrown. A failed open
    // shows here too, as the stream stays failed.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace TestSupport

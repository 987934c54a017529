#pragma once
// Zip archives made for tests with libzip: add-on files of the game's kinds, and broken ones.
//
//   WriteFile(path, AddonArchive(1 << 20));        // a valid .mcaddon of about 1 MiB
//   MakeZip({{"pack/readme.txt", "no manifest"}});  // a zip that holds no pack
#include <cstddef>
#include <string>
#include <vector>

namespace TestSupport {

struct ZipEntry {
    std::string name;
    std::string data;
    bool stored = false;  // kept uncompressed (large fillers stay quick to make)
};

std::string MakeZip(const std::vector<ZipEntry>& entries);
// A .mcaddon: "pack/manifest.json" and a stored filler of `filler` bytes, so that a test gets the
// size it needs; `variant` changes the filler's bytes (two variants are two different files).
std::string AddonArchive(std::size_t filler = 0, char variant = 'a');

}  // namespace TestSupport

/*
 * Fills a scene's asset table from its "assets" record and answers lookups by name. Read walks
 * four named tables; the paths of images and sounds go through FilePath, which resolves them and
 * keeps them inside the assets folder, and an image's PNG header gives its sprite a size. An entry
 * that throws is reported and replaced by an empty value, so a single Read can report many bad
 * entries. The lookups throw for a name the table does not hold, so Read has to run before them.
 */
#include "scene/SceneAssets.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "scene/FieldReader.h"
#include "scene/SceneProblems.h"
#include "scene/ValueError.h"

namespace SceneFile {

namespace fs = std::filesystem;

namespace {

// Compares the paths as text, without touching the disk, so callers pass them normalized or
// canonical: an inner ".." would otherwise hide behind the first element. "assets/img/a.png" in
// "assets" gives "img/a.png" and passes; "x.png" gives "../x.png" and fails. The result is empty
// when no relative path exists, as between an absolute and a relative one.
bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Runs read(name, value) for each member of a named table; a problem of one entry is added at
// ".table.name" and the entry is left to `standIn(name)`.
template <class Read, class StandIn>
void ForEachEntry(const SceneNode& assets, const std::string& table, SceneProblems& problems,
                  Read read, StandIn standIn) {
    const SceneNode* entries = assets.Member(table);
    // A scene may leave out any of the tables.
    if (!entries) return;
    if (!entries->IsObject()) {
        problems.Add(entries, "", "assets." + table,
                     "expected a record of assets by name, found " + entries->Describe());
        return;
    }
    for (const std::string& name : entries->Keys()) {
        const SceneNode& value = *entries->Member(name);
        try {
            read(name, value);
        } catch (const ValueError& e) {
            // Where() leads from the entry to the value inside it that is wrong, so the problem
            // points there and its field name carries the same suffix.
            problems.Add(&Locate(value, e.Where()), "", "assets." + table + "." + name + e.Where(),
                         e.what());
            standIn(name);
        } catch (const std::exception& e) {
            // An exception of another kind names no inner place, so the whole entry is marked.
            problems.Add(&value, "", "assets." + table + "." + name, e.what());
            standIn(name);
        }
    }
}

// The returned reference points into the map and holds as long as the entry does; adding other
// names to a std::map does not move it.
template <class Map>
const typename Map::mapped_type& Lookup(const Map& map, const std::string& name, const char* kind) {
    auto it = map.find(name);
    if (it == map.end()) throw ValueError(std::string("no ") + kind + " asset \"" + name + "\"");
    return it->second;
}

}  // namespace

std::string SceneAssets::FilePath(const std::string& relative) const {
    const fs::path given(relative);
    // Joining an absolute path to the folder would drop the folder altogether, so it is refused
    // before the join.
    if (relative.empty() || given.is_absolute()) {
        throw ValueError("asset file \"" + relative + "\" must be a path inside the assets folder");
    }
    const fs::path folder = fs::path(_assetsDir).lexically_normal();
    // Normalizing resolves ".." before the check: in "scene/assets", "img/../../x.png" becomes
    // "scene/x.png", which Inside refuses before the disk is asked about it.
    const fs::path path = (folder / given).lexically_normal();
    if (!Inside(path, folder))
        throw ValueError("asset file \"" + relative + "\" lies outside the assets folder");
    std::error_code error;
    // The overload with an error code returns false instead of throwing, so a missing file and a
    // directory end in the same message.
    if (!fs::is_regular_file(path, error)) {
        throw ValueError("asset file \"" + relative + "\" not found in the assets folder");
    }
    // A link inside the folder may point anywhere; only targets inside count.
    const fs::path real = fs::canonical(path, error);
    const fs::path realFolder = fs::canonical(folder, error);
    // The second canonical call overwrites the error of the first. A failed first call is still
    // caught, because it leaves `real` empty and Inside refuses an empty path against an absolute
    // folder.
    if (error || !Inside(real, realFolder)) {
        throw ValueError("asset file \"" + relative + "\" lies outside the assets folder");
    }
    // The path handed on is the one that was checked, with links already followed.
    return real.string();
}

std::string SceneAssets::AddonFilePath(const std::string& relative) const {
    const std::string path = FilePath(relative);
    if (!_probe) return path;
    try {
        _probe->CheckAddon(path);
    } catch (const std::exception& e) {
        // Whatever the probe throws is turned into a ValueError, the one kind the loader's Guard
        // turns into a problem at the field being read.
        throw ValueError("asset file \"" + relative + "\" is no add-on: " + e.what());
    }
    return path;
}

void SceneAssets::Read(const SceneNode& assets, SceneProblems& problems) {
    if (!assets.IsObject()) {
        problems.Add(&assets, "", "assets", "expected a record, found " + assets.Describe());
        return;
    }
    try {
        CheckMembers(assets, {"images", "sounds", "curves", "localized"});
    } catch (const ValueError& e) {
        // An unexpected member is only reported; the known tables are still read below.
        problems.Add(&assets, "", "assets", e.what());
    }
    ForEachEntry(
        assets, "images", problems,
        [&](const std::string& name, const SceneNode& value) {
            const std::string path = FilePath(ReadString(value));
            const PngSize size = ReadPngSize(path);
            CheckImageSize(size);
            if (_probe) _probe->CheckImage(path);
            auto sprite = std::make_shared<Engine::Sprite>();
            sprite->name = name;
            sprite->path = path;
            sprite->width = size.width;
            sprite->height = size.height;
            _images[name] = std::move(sprite);
        },
        [&](const std::string& name) { _images[name] = std::make_shared<Engine::Sprite>(); });
    ForEachEntry(
        assets, "sounds", problems,
        [&](const std::string& name, const SceneNode& value) {
            const std::string path = FilePath(ReadString(value));
            if (_probe) _probe->CheckSound(path);
            _sounds[name] = path;
        },
        [&](const std::string& name) { _sounds[name] = std::string(); });
    ForEachEntry(
        assets, "curves", problems,
        [&](const std::string& name, const SceneNode& value) {
            _curves[name] = ReadCurveKeys(value);
        },
        [&](const std::string& name) { _curves[name] = Engine::AnimationCurve(); });
    ForEachEntry(
        assets, "localized", problems,
        [&](const std::string& name, const SceneNode& value) {
            // Stored before the language checks, which add problems without throwing: the list
            // that was read stays in the table, and one entry can get both problems.
            _localized[name] = ReadLocalizedStringList(value);
            if (const std::string missing = MissingLanguages(_localized[name]); !missing.empty()) {
                problems.Add(&value, "", "assets.localized." + name, missing);
            }
            if (const std::string repeated = RepeatedLanguageText(_localized[name]);
                !repeated.empty()) {
                problems.Add(&value, "", "assets.localized." + name, repeated);
            }
        },
        [&](const std::string& name) { _localized[name].clear(); });
}

Engine::SpritePtr SceneAssets::Image(const std::string& name) const {
    return Lookup(_images, name, "image");
}
const std::string& SceneAssets::Sound(const std::string& name) const {
    return Lookup(_sounds, name, "sound");
}
const Engine::AnimationCurve& SceneAssets::Curve(const std::string& name) const {
    return Lookup(_curves, name, "curve");
}
const std::vector<Language::LocalizedString>& SceneAssets::Localized(
    const std::string& name) const {
    return Lookup(_localized, name, "localized");
}

PngSize ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ValueError("cannot read image file '" + path + "'");
    // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4).
    std::array<unsigned char, 24> head{};
    // A file shorter than 24 bytes gives a short read, which the gcount test below turns into "not
    // a PNG image".
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const bool isPng = in.gcount() == static_cast<std::streamsize>(head.size()) &&
                       std::equal(std::begin(signature), std::end(signature), head.begin()) &&
                       head[12] == 'I' && head[13] == 'H' && head[14] == 'D' && head[15] == 'R';
    if (!isPng) throw ValueError("image file '" + path + "' is not a PNG image");
    // PNG stores its numbers with the highest byte first: 00 00 02 80 reads as 2 * 256 + 128 =
    // 640. Each byte is widened to 32 unsigned bits before the shift, since a byte of 0x80 or more
    // shifted by 24 would not fit a signed int.
    auto big = [&](std::size_t at) {
        return static_cast<std::uint32_t>(head[at]) << 24 |
               static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 |
               static_cast<std::uint32_t>(head[at + 3]);
    };
    const std::uint32_t w = big(16), h = big(20);
    // A PNG's sides are at most 2^31 - 1; anything else is a damaged header.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        throw ValueError("image file '" + path + "' has a damaged header: its size reads " +
                         std::to_string(w) + " x " + std::to_string(h) + " pixels");
    }
    // The bound above makes both casts to int exact.
    return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

void CheckImageSize(PngSize size) {
    // The bound is inclusive: a side of exactly 4096 passes.
    if (size.width <= MaxImageSide && size.height <= MaxImageSide) return;
    // Four bytes a pixel, then a shift by 20 for whole megabytes, rounded down: 5000 x 3000 is
    // 60,000,000 bytes, shown as 57 MB. The product needs 64 bits, which hold even two sides of
    // 2^31 - 1.
    const std::uint64_t megabytes =
        static_cast<std::uint64_t>(size.width) * static_cast<std::uint64_t>(size.height) * 4 >> 20;
    throw ValueError(
        "the picture is " + std::to_string(size.width) + " x " + std::to_string(size.height) +
        " pixels, too large for a phone: each side may be at most " + std::to_string(MaxImageSide) +
        " pixels (the largest texture many phones' GPUs draw; decoded, this picture "
        "would take " +
        std::to_string(megabytes) + " MB)");
}

}  // namespace SceneFile

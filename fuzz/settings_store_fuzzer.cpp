// The file bytes of settings.db (and of its write-ahead log) as the settings store finds them at
// start: whatever they hold, the store opens cleanly or raises CorruptStoreError; it never
// crashes, never hangs and never raises another error for a file it can write.
//
// Input: the bytes of settings.db, optionally followed by kWalMarker and the bytes of
// settings.db-wal (a log that a crash left behind). Once open, the store must read every key it
// is asked for, and a value it has written must read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/posix/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWalMarker = "\n--settings.db-wal--\n";

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "settings store: %s\n", what.c_str());
    std::abort();
}

const fs::path& Directory() {
    // On a RAM disk when there is one: the store syncs every write.
    static const fs::path dir = [] {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("settings-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Directory(), ec);
        });
        return d;
    }();
    return dir;
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write " + path.string());
}

void Exercise(Platform::SqliteSettingsStore& store) {
    for (const char* key :
         {"Language", "IsMute", "UserRatedUs", "IsAdmobNpa", "IsUnityAdsConsent", ""}) {
        (void)store.HasKey(key);
        (void)store.GetInt(key, -7);
        (void)store.GetString(key, "default");
    }
    store.SetInt("IsMute", 1);
    store.SetString("IsAdmobNpa", "1");
    if (store.GetInt("IsMute", -7) != 1) Fail("an integer written does not read back");
    if (store.GetString("IsAdmobNpa") != "1") Fail("a text written does not read back");
    if (store.GetString("IsMute", "none") != "none") Fail("an integer reads as a text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const fs::path& dir = Directory();
    std::error_code ec;
    for (const char* name :
         {"settings.db", "settings.db-wal", "settings.db-shm", "settings.db-journal"})
        fs::remove(dir / name, ec);
    const std::size_t marker = input.find(kWalMarker);
    WriteBytes(dir / "settings.db", input.substr(0, marker));
    if (marker != std::string_view::npos)
        WriteBytes(dir / "settings.db-wal", input.substr(marker + kWalMarker.size()));

    try {
        Platform::SqliteSettingsStore store(dir.string());
        try {
            Exercise(store);
        } catch (const Platform::CorruptStoreError&) {
            // Damage that only a read of the page comes across (quick_check does not read every
            // page's content); the store says so instead of guessing.
        } catch (const std::exception& e) {
            Fail(std::string("a store that opened failed to read or write: ") + e.what());
        }
    } catch (const Platform::CorruptStoreError&) {
    } catch (const std::exception& e) {
        Fail(std::string("opening raised something other than CorruptStoreError: ") + e.what());
    }
    return 0;
}

/*
 * Exercises DesktopFileSystem in temporary directories: where its directories lie, how it
 * translates paths and which exceptions a failed construction gives. Constructing the object
 * creates the data directory, so tests can write there straight afterwards, while whatever lies
 * under the device root is made by the test itself. Lookups under /storage/emulated/0 are
 * redirected below the device root; other paths go to the real file system as given. Default
 * directories are computed from an environment lookup passed in as a function.
 */
#include "platform/posix/DesktopFileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "platform/Errors.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace {

using Platform::DesktopFileSystem;
using TestSupport::TempDir;
namespace fs = std::filesystem;

// The three values follow the member order of Options: persistent data, streaming assets, device
// root. They are just strings here; nothing is created until a test or the constructor does it.
DesktopFileSystem::Options In(const TempDir& dir) {
    return {dir.Str() + "/data", dir.Str() + "/assets", dir.Str() + "/device"};
}

TEST(DesktopFileSystem, TakesItsDirectoriesAndCreatesTheDataDirectory) {
    TempDir dir;
    DesktopFileSystem files(In(dir));
    EXPECT_EQ(files.PersistentDataPath(), dir.Str() + "/data");
    EXPECT_EQ(files.StreamingAssetsPath(), dir.Str() + "/assets");
    EXPECT_EQ(files.DeviceRoot(), dir.Str() + "/device");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "data"));
}

TEST(DesktopFileSystem, DefaultDirectoriesFollowTheEnvironment) {
    // A null pointer stands for an unset variable. An empty or relative XDG_DATA_HOME counts as
    // unset too, so "relative/xdg" with HOME=/home/u gives /home/u/.local/share/addon-app.
    const struct {
        const char* xdg;
        const char* home;
        const char* data;
    } cases[] = {
        {"/xdg", "/home/u", "/xdg/addon-app"},
        {nullptr, "/home/u", "/home/u/.local/share/addon-app"},
        {"", "/home/u", "/home/u/.local/share/addon-app"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/addon-app"},
    };
    for (const auto& c : cases) {
        // The lookup is injected, so the cases need not change the environment of the test
        // process.
        const auto o = DesktopFileSystem::DefaultOptions([&](const char* name) -> const char* {
            const std::string n = name;
            return n == "XDG_DATA_HOME" ? c.xdg : n == "HOME" ? c.home : nullptr;
        });
        EXPECT_EQ(o.persistentDataPath, c.data);
        EXPECT_EQ(o.deviceRoot, std::string(c.data) + "/device");
        EXPECT_FALSE(o.streamingAssetsPath.empty());
    }
    // With neither variable set there is no base to build a path from, and the call throws instead
    // of falling back to some other directory.
    EXPECT_THROW(
        DesktopFileSystem::DefaultOptions([](const char*) -> const char* { return nullptr; }),
        std::runtime_error);
}

TEST(DesktopFileSystem, DeviceStorageIsMappedUnderTheDeviceRoot) {
    TempDir dir;
    DesktopFileSystem files(In(dir));
    const std::string game = "/storage/emulated/0/Android/data/com.mojang.minecraftpe";
    EXPECT_FALSE(files.DirectoryExists(game));
    // Plain concatenation works because the device path starts with a slash.
    fs::create_directories(files.DeviceRoot() + game);
    fs::create_directories(files.DeviceRoot() + "/storage/emulated/0/Download");
    TestSupport::WriteFile(files.DeviceRoot() + "/storage/emulated/0/Download/a.txt", "x");
    fs::create_directories(dir.Path() / "outside");

    const struct {
        std::string path;
        bool isFile;
        bool isDirectory;
    } cases[] = {
        {game, false, true},
        {game + "/", false, true},
        {"/storage/emulated/0", false, true},
        {"/storage/emulated/0/Download/a.txt", true, false},
        {"/storage/emulated/0/Download/missing.txt", false, false},
        {"/storage/emulated/0/Android/data/com.other.app", false, false},
        // Not the device storage: looked up as it is.
        {"/storage/emulated/00", false, false},
        {dir.Str() + "/device/storage/emulated/0/Download/a.txt", true, false},
        // Climbing out of the mapped storage finds nothing, even where something exists.
        {"/storage/emulated/0/../../../outside", false, false},
        {"/storage/emulated/0/../0/Download/a.txt", true, false},
    };
    // Both predicates are asked for each path, so a file that also passed for a directory, or the
    // reverse, would fail.
    for (const auto& c : cases) {
        EXPECT_EQ(files.FileExists(c.path), c.isFile) << c.path;
        EXPECT_EQ(files.DirectoryExists(c.path), c.isDirectory) << c.path;
    }
}

TEST(DesktopFileSystem, OrdinaryPathsAreLookedUpAsTheyAre) {
    TempDir dir;
    DesktopFileSystem files(In(dir));
    const std::string file = files.PersistentDataPath() + "/addon.mcaddon";
    EXPECT_FALSE(files.FileExists(file));
    TestSupport::WriteFile(file, "x");
    EXPECT_TRUE(files.FileExists(file));
    EXPECT_FALSE(files.DirectoryExists(file));
    EXPECT_TRUE(files.DirectoryExists(files.PersistentDataPath()));
    EXPECT_FALSE(files.FileExists(files.PersistentDataPath()));
    EXPECT_FALSE(files.FileExists(""));
    // Symbolic links are followed: a link to a regular file counts as a file.
    fs::create_symlink(file, files.PersistentDataPath() + "/link");
    EXPECT_TRUE(files.FileExists(files.PersistentDataPath() + "/link"));
}

TEST(DesktopFileSystem, ADataDirectoryThatCannotBeMadeIsReported) {
    TempDir dir;
    TestSupport::WriteFile(dir.Str() + "/plain-file", "x");
    auto options = In(dir);
    options.persistentDataPath = dir.Str() + "/plain-file/data";
    // Braces are needed: with parentheses the statement would declare a variable called options
    // instead of building a temporary.
    EXPECT_THROW(DesktopFileSystem{options}, Platform::IoError);

    const std::string locked = dir.Str() + "/locked";
    // The outer directory is opened to 0755 so another user can reach this one, and 0555 here then
    // denies creating anything inside.
    fs::create_directory(locked);
    ::chmod(dir.Str().c_str(), 0755);
    ::chmod(locked.c_str(), 0555);
    options.persistentDataPath = locked + "/data";
    // Root ignores permission bits, hence the unprivileged child. An empty string means success;
    // other text says what went wrong.
    EXPECT_CHILD_PASSED(TestSupport::RunAsUnprivileged([&]() -> std::string {
        try {
            DesktopFileSystem files(options);
            return "a data directory was made without write permission";
        } catch (const Platform::UnauthorizedAccessError&) {
            return {};
        }
    }));
}

}  // namespace

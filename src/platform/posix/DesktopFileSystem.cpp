/*
 * Settles the data, asset and device directories once, in the constructor, and afterwards only
 * reads them. Caller-supplied fields win, and the environment is consulted only when at least one
 * is empty. Both existence queries go through Resolve, which turns a device-storage path into a
 * desktop one, and treat its empty result as "not there".
 */
#include "platform/posix/DesktopFileSystem.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/AppFileNames.h"
#include "platform/Errors.h"

namespace Platform {
namespace {

constexpr std::string_view kDeviceStorage = "/storage/emulated/0";

std::string ExecutableDirectory() {
    std::error_code ec;
    // A link that cannot be read sets ec instead of throwing; the working directory then stands in
    // for the executable's.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

}  // namespace

DesktopFileSystem::Options DesktopFileSystem::DefaultOptions(const GetEnv& getEnv) {
    Options o;
    const char* xdg = getEnv("XDG_DATA_HOME");
    const char* home = getEnv("HOME");
    // Relative XDG paths are invalid and must be ignored.
    if (xdg && xdg[0] == '/') {
        o.persistentDataPath = Combine(xdg, "addon-app");
    } else if (home && home[0] != '\0') {
        o.persistentDataPath = Combine(home, ".local/share/addon-app");
    } else {
        throw std::runtime_error(
            "Cannot choose a data directory: neither XDG_DATA_HOME nor HOME is set");
    }
    o.deviceRoot = Combine(o.persistentDataPath, std::string(AppFileNames::DeviceFolder));
    o.streamingAssetsPath = Combine(ExecutableDirectory(), "assets");
    return o;
}

DesktopFileSystem::Options DesktopFileSystem::DefaultOptions() {
    return DefaultOptions([](const char* name) { return std::getenv(name); });
}

DesktopFileSystem::DesktopFileSystem(Options options) : _options(std::move(options)) {
    // With all three fields given, DefaultOptions is not called, so neither HOME nor XDG_DATA_HOME
    // is needed; one empty field is enough to make its throw possible.
    if (_options.persistentDataPath.empty() || _options.streamingAssetsPath.empty() ||
        _options.deviceRoot.empty()) {
        const Options defaults = DefaultOptions();
        if (_options.persistentDataPath.empty()) {
            _options.persistentDataPath = defaults.persistentDataPath;
            if (_options.deviceRoot.empty()) _options.deviceRoot = defaults.deviceRoot;
        }
        // Reached with an empty root only when the caller chose the data directory: the device
        // root then follows that directory, not the default one.
        if (_options.deviceRoot.empty())
            _options.deviceRoot =
                Combine(_options.persistentDataPath, std::string(AppFileNames::DeviceFolder));
        if (_options.streamingAssetsPath.empty())
            _options.streamingAssetsPath = defaults.streamingAssetsPath;
    }
    std::error_code ec;
    std::filesystem::create_directories(_options.persistentDataPath, ec);
    if (ec)
        ThrowErrnoFailure(ec.value(),
                          "Cannot create the data directory " + _options.persistentDataPath);
}

std::string DesktopFileSystem::Resolve(const std::string& path) const {
    const std::string_view p(path);
    if (p.substr(0, kDeviceStorage.size()) != kDeviceStorage) return path;
    // The prefix must end at a path boundary: "/storage/emulated/01" starts with the same
    // characters but is another directory, so it is returned unmapped.
    if (p.size() > kDeviceStorage.size() && p[kDeviceStorage.size()] != '/') return path;
    // Lexically: ".." inside the mapped part must not reach above the device storage.
    const auto normal = std::filesystem::path(path).lexically_normal().string();
    // "/storage/emulated/0/a/../b" becomes "/storage/emulated/0/b" and passes;
    // "/storage/emulated/0/../1" becomes "/storage/emulated/1" and is refused.
    if (normal.substr(0, kDeviceStorage.size()) != kDeviceStorage ||
        (normal.size() > kDeviceStorage.size() && normal[kDeviceStorage.size()] != '/'))
        return {};
    // normal still starts with "/", so plain concatenation needs no separator.
    return _options.deviceRoot + normal;
}

bool DesktopFileSystem::FileExists(const std::string& path) const {
    const std::string resolved = Resolve(path);
    if (resolved.empty()) return false;
    std::error_code ec;
    // With ec passed, a failed lookup gives false instead of an exception.
    return std::filesystem::is_regular_file(resolved, ec);
}

bool DesktopFileSystem::DirectoryExists(const std::string& path) const {
    const std::string resolved = Resolve(path);
    if (resolved.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(resolved, ec);
}

}  // namespace Platform

#include "app/RunDirectories.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/posix/DesktopFileSystem.h"

namespace App {

namespace {

// Empty must stay empty because it means the platform default. Under /home/u, "a/../b" becomes
// /home/u/b; symbolic links are not resolved.
std::string Absolute(const std::string& path) {
    return path.empty() ? path : std::filesystem::absolute(path).lexically_normal().string();
}

std::string MakeTemporaryDirectory() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    // mkdtemp replaces the six X characters in place, so the string must be writable and
    // afterwards holds the real name.
    std::string pattern = (base / "addon-app-run-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(),
                                "cannot make a data directory in " + base.string());
    return pattern;
}

}  // namespace

std::string RunDirectories::InstalledDemo() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // With the program at /opt/x/bin/addon-app this gives /opt/x/share/addon-app/demo.
    const std::filesystem::path demo =
        exe.parent_path().parent_path() / "share" / "addon-app" / "demo";
    if (!std::filesystem::is_regular_file(demo / "scene.json", error)) return {};
    return demo.lexically_normal().string();
}

RunDirectories::RunDirectories(const Options& o) {
    const Mode mode = ModeOf(o);
    const bool scriptOrScreenshot =
        mode == Mode::Headless && (!o.script.empty() || !o.screenshot.empty());
    std::string sharedDeviceRoot;
    if (!o.dataDir.empty()) {
        _dataDir = Absolute(o.dataDir);
    } else if (scriptOrScreenshot) {
        _temporary = MakeTemporaryDirectory();
        _dataDir = _temporary;
    } else if (!o.sceneDir.empty()) {
        // Each app its own, as a phone keeps each package's data apart. The built-in demo keeps
        // the folder itself, where its users' settings and stored add-on have always been.
        // The command line lets only package ids through; a name with a folder in it would put
        // the data somewhere else.
        if (o.packageId.empty() || o.packageId.find('/') != std::string::npos ||
            o.packageId == "." || o.packageId == "..")
            throw std::invalid_argument("the package id '" + o.packageId +
                                        "' cannot name a data directory");
        const Platform::DesktopFileSystem::Options defaults =
            Platform::DesktopFileSystem::DefaultOptions();
        _dataDir = (std::filesystem::path(defaults.persistentDataPath) / o.packageId).string();
        // The phone stays one for all of them, with the game installed on it or not.
        if (o.deviceRoot.empty()) sharedDeviceRoot = defaults.deviceRoot;
    }
    if (!o.assetsDir.empty()) {
        _assetsDir = Absolute(o.assetsDir);
    } else if (!o.sceneDir.empty()) {
        // A scene's assets folder holds the files packaged with the app, as on the phone.
        _assetsDir = Absolute((std::filesystem::path(o.sceneDir) / "assets").string());
    } else if (const std::string demo = InstalledDemo(); !demo.empty()) {
        _assetsDir = (std::filesystem::path(demo) / "assets").string();
    }
    _deviceRoot = o.deviceRoot.empty() ? sharedDeviceRoot : Absolute(o.deviceRoot);
}

RunDirectories::~RunDirectories() {
    if (_temporary.empty()) return;
    std::error_code error;
    // The error_code overload reports a failed removal in error, which is ignored here, instead of
    // throwing filesystem_error out of the destructor.
    std::filesystem::remove_all(_temporary, error);
}

}  // namespace App

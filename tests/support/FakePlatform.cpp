/*
 * Assembles the platform services a test hands to the code it runs: a file system laid out under a
 * temporary root, an HTTP client picked at construction, and this object's own members wherever
 * the test passes no replacement. The root has to exist before the file system, whose layout is
 * computed from its path. WriteAsset and InstallGame then put files and device state where those
 * services look.
 */
#include "support/FakePlatform.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace TestSupport {
namespace {

Platform::DesktopFileSystem::Options Layout(const TempDir& root) {
    Platform::DesktopFileSystem::Options o;
    o.persistentDataPath = (root.Path() / "data").string();
    o.streamingAssetsPath = (root.Path() / "assets").string();
    o.deviceRoot = (root.Path() / "device").string();
    // Only the assets and device directories are created; the data directory is merely named.
    std::filesystem::create_directories(o.streamingAssetsPath);
    std::filesystem::create_directories(o.deviceRoot);
    return o;
}

}  // namespace

FakePlatform::FakePlatform(HttpKind http, Platform::CurlHttpOptions curlOptions)
    : curlHttp(http == HttpKind::Curl
                   ? std::make_unique<Platform::CurlHttpClient>(std::move(curlOptions))
                   : nullptr),
      files(Layout(root)) {}

Platform::IHttpClient& FakePlatform::Http() {
    // Set only for HttpKind::Curl, so a null pointer is what selects the fake client.
    if (curlHttp) return *curlHttp;
    return fakeHttp;
}

Platform::Services FakePlatform::Services() { return Services(Replaced{}); }

Platform::Services FakePlatform::Services(Replaced replaced) {
    // A null pointer in `replaced` means this object's own member is used.
    Platform::Services services{replaced.settings ? *replaced.settings : settings,
                                Http(),
                                replaced.files ? *replaced.files : files,
                                log,
                                reporter,
                                replaced.java ? *replaced.java : java,
                                replaced.device ? *replaced.device : device,
                                replaced.audio ? *replaced.audio : audio,
                                review,
                                browser,
                                appInfo,
                                screen};
    services.archives = &archives;
    return services;
}

std::string FakePlatform::DataPath(const std::string& name) const {
    return Platform::IFileSystem::Combine(files.PersistentDataPath(), name);
}

std::string FakePlatform::WriteAsset(const std::string& name, const std::string& content) {
    const std::string path = Platform::IFileSystem::Combine(files.StreamingAssetsPath(), name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // The flush brings write errors out here, where they can throw; the stream's destructor would
    // swallow them. A failed open ends here too.
    if (!out.flush()) throw std::runtime_error("cannot write the asset " + path);
    return path;
}

void FakePlatform::InstallGame() {
    std::filesystem::create_directories(files.DeviceRoot() + kGameDirectory);
    device.SetAppInstalled(kGamePackage, true);
}

}  // namespace TestSupport

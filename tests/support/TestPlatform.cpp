#include "support/TestPlatform.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/FixedMetricsTextMeasurer.h"

namespace TestSupport {
namespace {

Platform::DesktopFileSystem::Options Layout(const TempDir& root) {
    Platform::DesktopFileSystem::Options o;
    o.persistentDataPath = (root.Path() / "data").string();
    o.streamingAssetsPath = (root.Path() / "assets").string();
    o.deviceRoot = (root.Path() / "device").string();
    std::filesystem::create_directories(o.streamingAssetsPath);
    std::filesystem::create_directories(o.deviceRoot);
    return o;
}

Platform::CurlHttpOptions WithLog(Platform::CurlHttpOptions options, Platform::ILog& log) {
    if (!options.log) options.log = &log;
    return options;
}

}  // namespace

TestPlatform::TestPlatform(HttpKind http, Platform::CurlHttpOptions curlOptions)
    // The log is made after the client; the client only keeps its address.
    : curlHttp(http == HttpKind::Curl ? std::make_unique<Platform::CurlHttpClient>(
                                            WithLog(std::move(curlOptions), log))
                                      : nullptr),
      files(Layout(root)) {}

Platform::IHttpClient& TestPlatform::Http() {
    if (curlHttp) return *curlHttp;
    return fakeHttp;
}

Platform::Services TestPlatform::Services() { return Services(Replaced{}); }

Platform::Services TestPlatform::Services(Replaced replaced) {
    return Platform::Services{.settings = replaced.settings ? *replaced.settings : settings,
                              .http = Http(),
                              .files = replaced.files ? *replaced.files : files,
                              .log = log,
                              .reporter = reporter,
                              .java = replaced.java ? *replaced.java : java,
                              .device = replaced.device ? *replaced.device : device,
                              .audio = replaced.audio ? *replaced.audio : audio,
                              .review = replaced.review ? *replaced.review : review,
                              .browser = browser,
                              .appInfo = appInfo,
                              .screen = screen,
                              .admob = replaced.admob ? *replaced.admob : admob,
                              .unityAds = replaced.unityAds ? *replaced.unityAds : unityAds,
                              .json = replaced.json ? *replaced.json : json,
                              .text = Platform::FixedMetricsTextMeasurer::Shared(),
                              .archives = archives};
}

std::string TestPlatform::DataPath(const std::string& name) const {
    return Platform::IFileSystem::Combine(files.PersistentDataPath(), name);
}

std::string TestPlatform::WriteAsset(const std::string& name, const std::string& content) {
    const std::string path = Platform::IFileSystem::Combine(files.StreamingAssetsPath(), name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) throw std::runtime_error("cannot write the asset " + path);
    return path;
}

void TestPlatform::InstallGame() {
    std::filesystem::create_directories(files.DeviceRoot() + kGameDirectory);
    device.SetAppInstalled(kGamePackage, true);
}

}  // namespace TestSupport

#pragma once
// One add-on loader over real parts: curl against a local server, the real file system, the
// real archive reader; the scene, the loader and the results it raised.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "addon_load/LoaderFixture.h"
#include "support/FakePlatform.h"

namespace TestSupport {

// One app over real HTTP: the scene, the loader and what it raised.
struct RealApp {
    explicit RealApp(const std::string& serverPath, const std::string& dataDir = {},
                     Platform::CurlHttpOptions options = {})
        : platform(FakePlatform::HttpKind::Curl, std::move(options)) {
        if (!dataDir.empty()) {
            files = std::make_unique<Platform::DesktopFileSystem>(Platform::DesktopFileSystem::Options{
                dataDir, platform.files.StreamingAssetsPath(), (platform.root.Path() / "device").string()});
        }
        services = std::make_unique<Platform::Services>(platform.Services({.files = files.get()}));
        scene = std::make_unique<Engine::Scene>(services.get());
        loader = &AddLoaderWithNotices(*scene, serverPath);
        loader->OnModLoadEnd.Add([this](AddonLoadResult r) { results.push_back(r); });
        scene->Frame(1.0f / 60);
    }

    // Steps frames until `count` loads have ended (a generous wall-clock bound for real I/O).
    bool RunUntilEnded(std::size_t count = 1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (results.size() < count && std::chrono::steady_clock::now() < deadline) {
            scene->Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return results.size() >= count;
    }

    std::vector<std::string> Notices() const {
        std::vector<std::string> out;
        for (const auto& c : platform.java.CallsOf("CallVoid")) out.push_back(c.args.at(0));
        return out;
    }
    std::string DataDir() const { return services->files.PersistentDataPath(); }

    FakePlatform platform;
    std::unique_ptr<Platform::DesktopFileSystem> files;
    std::unique_ptr<Platform::Services> services;
    std::unique_ptr<Engine::Scene> scene;
    AddonLoader* loader = nullptr;
    std::vector<AddonLoadResult> results;
};

}  // namespace TestSupport

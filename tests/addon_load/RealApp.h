#pragma once
// One add-on loader over real parts: curl against a local server, the real file system, the
// real archive reader; the scene, the loader and the results it raised.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "addon_load/LoaderFixture.h"
#include "support/SceneDriver.h"
#include "support/TestWorld.h"

namespace AddonLoadTests {

// One app over real HTTP: the scene, the loader and what it raised.
struct RealApp {
    explicit RealApp(const std::string& serverPath, const std::string& dataDir = {},
                     Platform::CurlHttpOptions options = {})
        : world(TestWorld::Options{.http = TestPlatform::HttpKind::Curl,
                                   .curl = std::move(options),
                                   .dataDir = dataDir}),
          scene(world.NewScene()) {
        loader = &AddLoaderWithNotices(*scene, serverPath);
        loader->OnModLoadEnd.Add([this](AddonLoadResult r) { results.push_back(r); });
        scene->Frame(TestSupport::kFrame);
    }

    // Steps frames until `count` loads have ended (a generous wall-clock bound for real I/O).
    bool RunUntilEnded(std::size_t count = 1) {
        return SceneDriver(*scene).FramesWithin([&] { return results.size() >= count; },
                                                std::chrono::seconds(20),
                                                std::chrono::milliseconds(1));
    }

    std::vector<std::string> Notices() const {
        std::vector<std::string> out;
        for (const auto& c : platform.java.CallsOf("CallVoid")) out.push_back(c.args.at(0));
        return out;
    }
    std::string DataDir() const { return world.services.files.PersistentDataPath(); }

    TestWorld world;
    TestPlatform& platform = world.platform;
    std::unique_ptr<Engine::Scene> scene;
    AddonLoader* loader = nullptr;
    std::vector<AddonLoadResult> results;
};

}  // namespace AddonLoadTests

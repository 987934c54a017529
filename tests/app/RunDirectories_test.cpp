// The directories of a run as the command line and the environment give them: each app of a
// scene folder keeps its data in its own folder, named by its package id, on the one phone that
// they all share; the built-in demo keeps the folder its users' data has always been in.
#include "app/RunDirectories.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "support/TempDir.h"

using App::RunDirectories;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        if (const char* old = getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST(RunDirectories, EachAppOfASceneFolderKeepsItsOwnDataAndTheBuiltInDemoKeepsItsFolder) {
    TestSupport::TempDir dir;
    const std::string xdg = (dir.Path() / "xdg").string();
    const ScopedEnv env("XDG_DATA_HOME", xdg);
    const std::string scene = (dir.Path() / "my-app").string();
    struct Case {
        const char* name;
        App::Options options;
        std::string dataDir;     // "" the platform default: XDG/addon-app
        std::string deviceRoot;  // "" the platform default: DATA/device
    };
    App::Options builtIn, app, other, given, device;
    builtIn.headless = app.headless = other.headless = given.headless = device.headless = true;
    app.sceneDir = other.sceneDir = given.sceneDir = device.sceneDir = scene;
    other.packageId = "com.example.other";
    given.dataDir = (dir.Path() / "data").string();
    device.deviceRoot = (dir.Path() / "phone").string();
    for (const Case& c : std::vector<Case>{
             {"the built-in demo", builtIn, "", ""},
             {"a scene folder", app, xdg + "/addon-app/" ADDON_APP_ID, xdg + "/addon-app/device"},
             {"another package id", other, xdg + "/addon-app/com.example.other",
              xdg + "/addon-app/device"},
             {"--data-dir", given, given.dataDir, ""},
             {"--device-root", device, xdg + "/addon-app/" ADDON_APP_ID, device.deviceRoot},
         }) {
        SCOPED_TRACE(c.name);
        const RunDirectories dirs(c.options);
        EXPECT_EQ(dirs.DataDir(), c.dataDir);
        EXPECT_EQ(dirs.DeviceRoot(), c.deviceRoot);
        EXPECT_FALSE(dirs.DataDirIsTemporary());
    }
}

TEST(RunDirectories, APackageIdThatIsNoFolderNameNamesNoDataDirectory) {
    for (const char* id : {"", ".", "..", "../elsewhere", "com/example"}) {
        SCOPED_TRACE(id);
        App::Options options;
        options.headless = true;
        options.sceneDir = "my-app";
        options.packageId = id;
        EXPECT_THROW(RunDirectories{options}, std::invalid_argument);
    }
}

#pragma once
// The desktop's directories and the Android storage mapping.
//
// - The persistent data directory is created (with its parents) by the constructor.
// - FileExists/DirectoryExists resolve a path equal to "/storage/emulated/0" or below it under
//   the device root: "/storage/emulated/0/Android/data/x" is "<deviceRoot>/storage/emulated/0/
//   Android/data/x". A mapped path that climbs out of the device root ("..") does not exist.
//   Other paths are looked up as they are. Both follow symbolic links and never throw.
// Thread-safe (no mutable state).
#include <functional>
#include <string>

#include "platform/IFileSystem.h"

namespace Platform {

class DesktopFileSystem : public IFileSystem {
public:
    struct Options {
        std::string persistentDataPath;
        std::string streamingAssetsPath;
        std::string deviceRoot;
    };
    using GetEnv = std::function<const char*(const char*)>;

    // Defaults: data in $XDG_DATA_HOME/addon-app (when XDG_DATA_HOME is absolute), else in
    // $HOME/.local/share/addon-app; the device root is "device" inside the data directory; the
    // packaged assets are the "assets" folder beside the running executable. Throws
    // std::runtime_error when neither XDG_DATA_HOME nor HOME gives a directory.
    static Options DefaultOptions(const GetEnv& getEnv);
    static Options DefaultOptions();

    // Empty fields take their defaults. Throws IoError / UnauthorizedAccessError when the data
    // directory cannot be created.
    explicit DesktopFileSystem(Options options = {});

    std::string PersistentDataPath() const override { return _options.persistentDataPath; }
    std::string StreamingAssetsPath() const override { return _options.streamingAssetsPath; }
    bool FileExists(const std::string& path) const override;
    bool DirectoryExists(const std::string& path) const override;

    const std::string& DeviceRoot() const { return _options.deviceRoot; }
    // Where a path is looked up on this desktop; empty when a mapped path leaves the device root.
    std::string Resolve(const std::string& path) const;

private:
    Options _options;
};

}  // namespace Platform

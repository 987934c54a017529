#pragma once
// Files and paths as the app sees them.
//
// Android locations under /storage/emulated/0/ are mapped under a device root, so that a desktop
// can say whether another app's directory (the game's) exists.
#include <string>

namespace Platform {

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    // The app's own writable directory that survives restarts.
    virtual std::string PersistentDataPath() const = 0;
    // The directory of the files packaged with the app.
    virtual std::string StreamingAssetsPath() const = 0;
    virtual bool FileExists(const std::string& path) const = 0;
    virtual bool DirectoryExists(const std::string& path) const = 0;

    // Joins two path parts with one "/" unless the first ends in one; an absolute second part
    // replaces the first.
    static std::string Combine(const std::string& a, const std::string& b);
    // The text after the last "/" (or "\\"); the whole text when it holds none.
    static std::string GetFileName(const std::string& path);
};

}  // namespace Platform

#pragma once
// The directories of one run, from the command line and where the program is installed:
//
// - data: --data-dir; else, for the screenshot and script modes, a fresh temporary directory
//   removed when the run ends (each run starts as a first run, so the same command gives the
//   same pictures and lines every time); else, for a scene directory, the app's own folder named
//   by its package id (--package-id) in the platform default ($XDG_DATA_HOME/addon-app/ID), so
//   that an author's apps share no settings or stored add-on; else (the built-in demo) the
//   platform default itself ($XDG_DATA_HOME/addon-app). Nothing is moved between them: what is
//   in the platform default belongs to the built-in demo.
// - packaged assets: --assets-dir; else the scene's assets folder; else the demo's assets that
//   are installed with the program (PREFIX/share/addon-app/demo/assets beside PREFIX/bin, and the
//   same layout in the build tree); else the platform default.
// - device root: --device-root; else, beside an app's own data folder, the platform default's
//   (DEFAULT/device: the one phone that all the apps run on); else the platform default (inside
//   the data directory).
//
// Paths given relative to the working directory are made absolute, so that they stay right
// whatever opens them later.
#include <string>

#include "app/Options.h"

namespace App {

class RunDirectories {
public:
    explicit RunDirectories(const Options& options);
    ~RunDirectories();  // removes the temporary data directory, if one was made
    RunDirectories(const RunDirectories&) = delete;
    RunDirectories& operator=(const RunDirectories&) = delete;

    // Empty: the platform default.
    const std::string& DataDir() const { return _dataDir; }
    const std::string& AssetsDir() const { return _assetsDir; }
    const std::string& DeviceRoot() const { return _deviceRoot; }
    bool DataDirIsTemporary() const { return !_temporary.empty(); }

    // The demo installed with the program (its scene directory), or "" when there is none.
    static std::string InstalledDemo();

private:
    std::string _dataDir, _assetsDir, _deviceRoot;
    std::string _temporary;
};

}  // namespace App

#pragma once
// Tells the person at the terminal why an install failed: when the add-on loader's load ends in
// anything but Success or Abort, one line on stderr with the address that was asked for and the
// reason the request gave (curl's text for a refused connection, a timeout or a certificate; the
// status line for an error status), e.g.
//
//   addon-app: the download of http://127.0.0.1:8000/x.mcaddon failed (ConnectionError): Failed to
//   connect to 127.0.0.1 port 8000 after 0 ms: Connection refused
//
// The notice the player sees stays the scene's; this line is for whoever runs the app.
#include <cstdio>
#include <string>

#include "engine/Event.h"

namespace AddonLoad {
class AddonLoader;
}

namespace App {

class DownloadFailures {
public:
    // `assetsDir`: where a load that is not from a server reads the file.
    DownloadFailures(AddonLoad::AddonLoader& loader, std::string assetsDir,
                     std::FILE* stream = stderr);
    ~DownloadFailures();
    DownloadFailures(const DownloadFailures&) = delete;
    DownloadFailures& operator=(const DownloadFailures&) = delete;

private:
    AddonLoad::AddonLoader& _loader;
    std::string _assetsDir;
    std::FILE* _stream;
    std::string _address;  // of the load under way
    Engine::HandlerId _start = 0, _end = 0;
};

}  // namespace App

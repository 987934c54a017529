#pragma once
// Tells the person at the terminal why an install failed: when the add-on loader's load ends in
// anything but Success or Abort, one line on stderr with the address that was asked for, as it
// was asked for (escaped), and the reason that load failed (curl's text for a refused
// connection, a timeout or a certificate; the status line for an error status; why a name was
// refused before anything was asked for), e.g.
//
//   addon-app: the download of http://127.0.0.1:8000/x.mcaddon failed (ConnectionError): Failed to
//   connect to 127.0.0.1 port 8000 after 0 ms: Connection refused
//
// The notice the player sees stays the scene's; this line is for whoever runs the app.
#include <cstdio>

#include "engine/Event.h"

namespace AddonLoad {
class AddonLoader;
}

namespace App {

class DownloadFailures {
public:
    explicit DownloadFailures(AddonLoad::AddonLoader& loader, std::FILE* stream = stderr);
    ~DownloadFailures();
    DownloadFailures(const DownloadFailures&) = delete;
    DownloadFailures& operator=(const DownloadFailures&) = delete;

private:
    AddonLoad::AddonLoader& _loader;
    std::FILE* _stream;
    Engine::HandlerId _end = 0;
};

}  // namespace App

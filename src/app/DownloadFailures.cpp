#include "app/DownloadFailures.h"

#include <string>

#include "addon_load/AddonLoader.h"

namespace App {

DownloadFailures::DownloadFailures(AddonLoad::AddonLoader& loader, std::FILE* stream)
    : _loader(loader), _stream(stream) {
    _end = _loader.OnModLoadEnd.Add([this](AddonLoad::AddonLoadResult result) {
        using AddonLoad::AddonLoadResult;
        if (result == AddonLoadResult::Success || result == AddonLoadResult::Abort) return;
        // The loader's own record of the load that just ended: the name a load was given may not
        // be ModName, and a name refused before any request has no request to ask.
        const AddonLoad::AddonLoadOutcome& outcome = *_loader.LastOutcome();
        std::string line = "addon-app: the download of " + outcome.source + " failed (" +
                           AddonLoad::ToString(result) + ")";
        if (!outcome.reason.empty()) line += ": " + outcome.reason;
        std::fprintf(_stream, "%s\n", line.c_str());
        std::fflush(_stream);
    });
}

DownloadFailures::~DownloadFailures() { _loader.OnModLoadEnd.Remove(_end); }

}  // namespace App

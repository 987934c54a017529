/*
 * Subscribes to the start and end events of one loader. The start handler notes the address and
 * the end handler combines it with the result and the request's error text.
 */
#include "app/DownloadFailures.h"

#include "addon_load/AddonLoader.h"
#include "platform/IFileSystem.h"
#include "platform/IHttpRequest.h"

namespace App {

DownloadFailures::DownloadFailures(AddonLoad::AddonLoader& loader, std::string assetsDir,
                                   std::FILE* stream)
    : _loader(loader), _assetsDir(std::move(assetsDir)), _stream(stream) {
    // The loader asks for the same address: serverPath/NAME, or the file among the packaged assets.
    _start = _loader.OnModLoadStart.Add([this] {
        // Noted at the start, so a later change of name or server does not alter what is reported
        // for this load.
        _address = _loader.isLoadFromServer
                       ? _loader.serverPath + "/" + _loader.ModName()
                       : Platform::IFileSystem::Combine(_assetsDir, _loader.ModName());
    });
    _end = _loader.OnModLoadEnd.Add([this](AddonLoad::AddonLoadResult result) {
        using AddonLoad::AddonLoadResult;
        if (result == AddonLoadResult::Success || result == AddonLoadResult::Abort) return;
        std::string reason;
        // There may be no request, or one without an error text; the line then ends after the
        // result.
        if (const auto& request = _loader.Worker().WebRequest()) reason = request->Error();
        std::string line = "addon-app: the download of " + _address + " failed (" +
                           AddonLoad::ToString(result) + ")";
        if (!reason.empty()) line += ": " + reason;
        std::fprintf(_stream, "%s\n", line.c_str());
        std::fflush(_stream);
    });
}

// Both handlers capture `this`, so they must go before the object does, and the loader must still
// exist here.
DownloadFailures::~DownloadFailures() {
    _loader.OnModLoadStart.Remove(_start);
    _loader.OnModLoadEnd.Remove(_end);
}

}  // namespace App

#pragma once
// The add-on loader's download worker: fetches one file with one GET request into the persistent
// data directory, reports the progress once per frame, can be aborted, and turns every way the
// transfer ends into an AddonLoadResult.
//
// The file is stored under the last segment of the source location, directly in the persistent
// data directory. The abort flag outlives transfers: every AbortRequest sets it, and only a
// transfer that ends in the connection-error state reads and clears it (and then reports Abort).
// Main thread only; the transfer itself runs inside the platform's HTTP request.
#include <functional>
#include <memory>
#include <string>

#include "addon_load/AddonLoadResult.h"
#include "engine/Routine.h"

namespace Platform {
struct Services;
class IHttpRequest;
}  // namespace Platform

namespace AddonLoad {

class AddonLoaderOnDevice {
public:
    using Progress = std::function<void(float)>;

    explicit AddonLoaderOnDevice(Platform::Services& services);

    // A request exists and has not ended.
    bool IsAddonLoading() const;
    // Loads pathToLoadFrom into the data directory; progress may be empty. Failures of the
    // transfer come back as results; only an error of the engine itself escapes.
    Engine::Task<AddonLoadResult> BeginDownloadingAddon(std::string pathToLoadFrom, Progress progress);
    // Aborts the current transfer, if any, and marks the abort.
    void AbortRequest();

    // The latest request, kept after it ended (tests and diagnostics).
    const std::shared_ptr<Platform::IHttpRequest>& WebRequest() const { return _webRequest; }

private:
    Engine::Task<AddonLoadResult> BeginDownloadingContent(std::string urlToDownloadFrom,
                                                          std::string urlToDownloadTo, Progress progress);
    Engine::Task<AddonLoadResult> Download(std::string pathToLoadFrom, Progress progress);

    Platform::Services& _services;
    std::shared_ptr<Platform::IHttpRequest> _webRequest;
    bool _isAborted = false;
};

}  // namespace AddonLoad

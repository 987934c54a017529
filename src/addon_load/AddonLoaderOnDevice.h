#pragma once
// The add-on loader's download worker: fetches one file with one GET request into the persistent
// data directory, reports the progress once per frame, can be aborted, and turns every way the
// transfer ends into an AddonLoadResult.
//
// The file is stored directly in the persistent data directory, under the given file name. A file
// name that cannot be stored there (WhyNotStorable) ends the load in UnknownError before anything
// is requested, with an error line in the log and a report that say why.
// An abort belongs to the transfer it was meant for: AbortRequest marks the running transfer, if
// any, and only that transfer reports Abort when it ends in the connection-error state. An
// AbortRequest while nothing runs changes nothing, so a later real connection failure still ends
// as ConnectionError.
// Before a load may end in Success the file is checked (AddonFileCheck.h for the game's kinds, and
// the size and SHA-256 when they are given); a file that fails ends in UnknownError and is not
// kept. On creation the worker has the platform remove what earlier downloads left in the data
// directory that no later download can go on with.
// Main thread only; the transfer itself runs inside the platform's HTTP request.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "addon_load/AddonLoadResult.h"
#include "engine/Routine.h"

namespace Platform {
struct Services;
class IHttpRequest;
struct DownloadCheck;
}  // namespace Platform

namespace AddonLoad {

class AddonLoaderOnDevice {
public:
    using Progress = std::function<void(float)>;
    // What the scene says of the file; empty fields are not checked.
    struct ExpectedFile {
        std::optional<std::uint64_t> size;
        std::string sha256;
    };

    explicit AddonLoaderOnDevice(Platform::Services& services);

    // A request exists and has not ended.
    bool IsAddonLoading() const;
    // Loads pathToLoadFrom into the data directory, stored under fileName (the add-on's name as
    // given, whatever the source's escaping), checked against expected; progress may be empty.
    // A name that names no file ends in UnknownError without a request. Failures of the transfer
    // come back as results; only an error of the engine itself escapes.
    Engine::Task<AddonLoadResult> BeginDownloadingAddon(std::string pathToLoadFrom,
                                                        std::string fileName, ExpectedFile expected,
                                                        Progress progress);
    // Aborts the current transfer, if any, and marks the abort.
    void AbortRequest();

    // Why no add-on may be stored under fileName, as words that follow the add-on's name ("names
    // no file to store"); "" when it may. Refused: a name that names no file (empty, ".", "..",
    // one holding "/" or "\\"), holds a NUL byte, is longer than a file name can be (255 bytes),
    // or is one of the app's own files or has their shape (Platform::AppFileNames), so that no
    // add-on ever replaces the settings, the log, the reports or a partial download.
    static std::string WhyNotStorable(const std::string& fileName);

    // Why the latest load that failed failed, in its own words: the request's error text, or the
    // message of the error that ended it (a refused name, a file that could not be written). Set
    // when such a load ends, before its result is handed back (the loader carries it in its
    // outcome); a load that succeeds or is aborted leaves it alone.
    const std::string& FailureReason() const { return _failureReason; }

    // Bytes of the current (or latest) download so far and in all; 0 before any, and the total
    // also while the server has not said it.
    std::uint64_t ReceivedBytes() const;
    std::uint64_t TotalBytes() const;

private:
    Engine::Task<AddonLoadResult> BeginDownloadingContent(std::string urlToDownloadFrom,
                                                          std::string urlToDownloadTo,
                                                          Platform::DownloadCheck check,
                                                          Progress progress);
    Engine::Task<AddonLoadResult> Download(std::string pathToLoadFrom, std::string fileName,
                                           ExpectedFile expected, Progress progress);

    Platform::Services& _services;
    std::shared_ptr<Platform::IHttpRequest> _webRequest;
    // The transfers that AbortRequest marked and that have not ended yet (at most the running one
    // and the ones a newer load aborted in the same frame).
    std::set<const Platform::IHttpRequest*> _abortedRequests;
    std::string _failureReason;
};

}  // namespace AddonLoad

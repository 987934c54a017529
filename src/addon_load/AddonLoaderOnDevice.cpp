#include "addon_load/AddonLoaderOnDevice.h"

#include <stdexcept>

#include "addon_load/AddonFileCheck.h"
#include "platform/AppFileNames.h"
#include "platform/Errors.h"
#include "platform/Services.h"

namespace AddonLoad {

using Platform::HttpResult;

namespace {
constexpr std::size_t kMaxFileName = 255;
}  // namespace

AddonLoaderOnDevice::AddonLoaderOnDevice(Platform::Services& services) : _services(services) {
    // A download the app was killed in leaves its partial file; one that cannot be resumed goes.
    try {
        _services.http.RemoveLeftovers(_services.files.PersistentDataPath());
    } catch (const std::exception& e) {
        _services.log.Error(std::string("Leftover downloads could not be removed: ") + e.what());
    }
}

std::uint64_t AddonLoaderOnDevice::ReceivedBytes() const {
    return _webRequest ? _webRequest->ReceivedBytes() : 0;
}
std::uint64_t AddonLoaderOnDevice::TotalBytes() const {
    return _webRequest ? _webRequest->TotalBytes() : 0;
}

bool AddonLoaderOnDevice::IsAddonLoading() const { return _webRequest && !_webRequest->IsDone(); }

void AddonLoaderOnDevice::AbortRequest() {
    if (!IsAddonLoading()) return;
    _abortedRequests.insert(_webRequest.get());
    _webRequest->Abort();
}

Engine::Task<AddonLoadResult> AddonLoaderOnDevice::BeginDownloadingAddon(std::string pathToLoadFrom,
                                                                         std::string fileName,
                                                                         ExpectedFile expected,
                                                                         Progress progress) {
    try {
        co_return co_await Download(std::move(pathToLoadFrom), std::move(fileName),
                                    std::move(expected), std::move(progress));
    } catch (const Platform::IoError& e) {
        _failureReason = e.what();
        _services.reporter.ReportException(e, Platform::ExceptionText(e));
        co_return AddonLoadResult::DiskIsFull;
    } catch (const Platform::UnauthorizedAccessError& e) {
        _failureReason = e.what();
        co_return AddonLoadResult::NoAccess;
    } catch (const std::exception& e) {
        _failureReason = e.what();
        _services.reporter.ReportException(e, Platform::ExceptionText(e));
        co_return AddonLoadResult::UnknownError;
    }
}

std::string AddonLoaderOnDevice::WhyNotStorable(const std::string& fileName) {
    // The operating system reads a path only up to a NUL byte: such a name is stored under
    // another one (the data directory itself for "\0x").
    if (fileName.find('\0') != std::string::npos) return "holds a NUL byte";
    // A name without a file part would store onto the data directory itself or outside it; one
    // longer than a file name can be (255 bytes on Linux and Android) cannot be stored at all,
    // and would otherwise end as a full disk.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\") != std::string::npos)
        return "names no file to store";
    if (fileName.size() > kMaxFileName)
        return "is longer than a file name can be (" + std::to_string(kMaxFileName) + " bytes)";
    // The app's own files share the data directory; an add-on stored under one of their names
    // would replace the settings, the log or the reports, or be taken for a partial download.
    if (const std::string_view what = Platform::AppFileNames::WhatItIs(fileName); !what.empty())
        return "would be stored as \"" + fileName + "\", a name the app keeps for " +
               std::string(what);
    return {};
}

Engine::Task<AddonLoadResult> AddonLoaderOnDevice::Download(std::string pathToLoadFrom,
                                                            std::string fileName,
                                                            ExpectedFile expected,
                                                            Progress progress) {
    // Refused before anything is requested; the log says why, as the report does.
    const auto refuse = [this](const std::string& why) {
        const std::string message = why + "; nothing was downloaded";
        _services.log.Error(message);
        return std::invalid_argument(message);
    };
    // curl reads a location only up to a NUL byte: one that holds it names another source.
    if (pathToLoadFrom.find('\0') != std::string::npos || fileName.find('\0') != std::string::npos)
        throw refuse("the add-on location holds a NUL byte");
    if (const std::string why = WhyNotStorable(fileName); !why.empty())
        throw refuse("the add-on location '" + pathToLoadFrom + "' " + why);
    const std::string destination =
        Platform::IFileSystem::Combine(_services.files.PersistentDataPath(), fileName);
    Platform::DownloadCheck check{expected.size, expected.sha256, {}};
    if (AddonFileCheck::IsGameFile(fileName)) {
        const AddonFileCheck content(_services.archives);
        check.content = [content, fileName](const Platform::ReceivedFile& file) {
            content.Check(fileName, file);
        };
    }
    co_return co_await BeginDownloadingContent(std::move(pathToLoadFrom), destination,
                                               std::move(check), std::move(progress));
}

Engine::Task<AddonLoadResult> AddonLoaderOnDevice::BeginDownloadingContent(
    std::string urlToDownloadFrom, std::string urlToDownloadTo, Platform::DownloadCheck check,
    Progress progress) {
    std::shared_ptr<Platform::IHttpRequest> request = _services.http.Get(urlToDownloadFrom);
    _webRequest = request;
    // Whatever ends the transfer (a state, or an error thrown by State()), its abort mark goes.
    struct AbortMark {
        std::set<const Platform::IHttpRequest*>& marks;
        const Platform::IHttpRequest* request;
        bool Take() const { return marks.erase(request) > 0; }
        ~AbortMark() { marks.erase(request); }
    } mark{_abortedRequests, request.get()};
    request->SetDownloadFile(urlToDownloadTo);
    request->SetDownloadCheck(std::move(check));
    request->Send();
    while (request->State() == HttpResult::InProgress) {
        if (progress) progress(request->DownloadProgress());
        co_await Engine::NextFrame{};
    }
    const HttpResult state = request->State();
    switch (state) {
        case HttpResult::Success:
            co_return AddonLoadResult::Success;
        case HttpResult::ConnectionError: {
            if (mark.Take()) co_return AddonLoadResult::Abort;
            _failureReason = request->Error();
            co_return AddonLoadResult::ConnectionError;
        }
        default: {
            const std::string error = request->Error();
            _failureReason = error;
            _services.log.Error(std::string(Platform::ToString(state)) + " " + error);
            _services.reporter.ReportError(error, Platform::ToString(state));
            co_return AddonLoadResult::UnknownError;
        }
    }
}

}  // namespace AddonLoad

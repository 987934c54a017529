#include "addon_load/AddonLoader.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "addon_load/AndroidContentOpenerWrapper.h"
#include "base/PercentEscape.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "platform/AddonServerAddress.h"
#include "platform/Errors.h"
#include "platform/Services.h"

namespace AddonLoad {

std::string AddonLoader::ModSizeProblem(int modSize) {
    if (modSize >= 0) return {};
    return "modSize must be 0 (not given) or the file's size in bytes, not " +
           std::to_string(modSize);
}

std::string AddonLoader::ModSha256Problem(const std::string& modSha256) {
    const bool hex = std::all_of(modSha256.begin(), modSha256.end(),
                                 [](unsigned char c) { return std::isxdigit(c); });
    if (modSha256.empty() || (modSha256.size() == 64 && hex)) return {};
    return "modSha256 must be 64 hexadecimal digits, not '" + modSha256 + "'";
}

std::string AddonLoader::ServerPathProblem(const AddonLoader& loader) {
    const std::string& path = loader.serverPath;
    if (path.empty()) {
        if (!loader.isLoadFromServer) return {};
        return "serverPath is empty while isLoadFromServer is true: give the address the add-on is "
               "downloaded from (like https://example.com/files), or set isLoadFromServer to "
               "false to copy it from the packaged assets";
    }
    if (const std::string problem = Platform::AddonServerAddressProblem(path); !problem.empty())
        return "serverPath " + problem;
    if (path.back() == '/')
        return "serverPath must not end in \"/\" (the add-on is asked for at serverPath/ModName), "
               "got '" +
               path + "'";
    return {};
}

void AddonLoader::OnCreate() {
    for (const std::string& problem : {ModSizeProblem(modSize), ModSha256Problem(modSha256)}) {
        if (!problem.empty()) throw std::invalid_argument(problem);
    }
    _addonLoaderOnDevice = std::make_shared<AddonLoaderOnDevice>(Services());
    _mineNotInstallMessageBox =
        std::make_shared<UI::MessageBox>(mineNotInstallMessageBoxLocalizedStrings);
    _noAccsesMessageBox = std::make_shared<UI::MessageBox>(noAccsesMessageBoxLocalizedStrings);
    _diskIsFullMessageBox = std::make_shared<UI::MessageBox>(diskIsFullMessageBoxLocalizedStrings);
    _connectionErrorMessageBox =
        std::make_shared<UI::MessageBox>(connectionErrorMessageBoxLocalizedStrings);
    _fileDeletedOrMovedMessageBox =
        std::make_shared<UI::MessageBox>(fileDeletedOrMovedMessageBoxLocalizedStrings);
    _unknownErrorMessageBox =
        std::make_shared<UI::MessageBox>(unknownErrorMessageBoxLocalizedStrings);
}

void AddonLoader::OnStart() {
    OnModLoadEnd.Add([this](AddonLoadResult result) { ShowLoadResult(result); });
}

void AddonLoader::ListReferences(Engine::References& refs) { refs(OnModLoadStart, OnModLoadEnd); }

void AddonLoader::AddonLoad() { AddonLoad(_modName); }

void AddonLoader::AddonLoad(const std::string& addonName) {
    // An error at once, not a load that cannot begin, when creation made no worker.
    if (!_addonLoaderOnDevice)
        throw std::logic_error("the add-on loader on '" + Object().Path() +
                               "' has no download worker: it was not created");
    // The load is not tied to this object's active flag: it always reaches its end.
    GetScene().Routines().Start(Load(addonName), nullptr);
}

Engine::Routine AddonLoader::Load(std::string addonName) {
    if (_addonLoaderOnDevice->IsAddonLoading()) _addonLoaderOnDevice->AbortRequest();
    // An empty name ends like any name that names no file: the worker refuses it with a result.
    std::string source = isLoadFromServer ? ServerLocation(serverPath, addonName)
                                          : Platform::IFileSystem::Combine(
                                                Services().files.StreamingAssetsPath(), addonName);
    OnModLoadStart.Raise();
    AddonLoaderOnDevice::ExpectedFile expected;
    if (modSize > 0) expected.size = static_cast<std::uint64_t>(modSize);
    expected.sha256 = modSha256;
    const AddonLoadResult result = co_await _addonLoaderOnDevice->BeginDownloadingAddon(
        source, StoredFileName(addonName), std::move(expected), OnModProgressUpdate.Snapshot());
    // Read as the worker hands the result over: the next load's end has not come yet.
    const bool failed = result != AddonLoadResult::Success && result != AddonLoadResult::Abort;
    _lastOutcome = AddonLoadOutcome{result, std::move(source),
                                    failed ? _addonLoaderOnDevice->FailureReason() : std::string()};
    OnModLoadEnd.Raise(result);
}

std::string AddonLoader::ServerLocation(const std::string& serverPath,
                                        const std::string& addonName) {
    // Each segment is escaped on its own: a "/" of the name still separates folders on the
    // server, while a space, "?" or "#" stays part of the file's name. Names written for servers
    // that took the name as it stood are often escaped already; their "%20" must not become
    // "%2520", while a "%" that begins no escape is a character of the name.
    return serverPath + "/" + Base::PercentEscapePath(addonName, Base::ExistingEscapes::Keep);
}

std::string AddonLoader::StoredFileName(const std::string& addonName) {
    // A NUL byte anywhere makes the whole name unusable; the worker refuses it as it stands.
    if (addonName.find('\0') != std::string::npos) return addonName;
    return Platform::IFileSystem::GetFileName(addonName);
}

std::string AddonLoader::NameProblem(const std::string& addonName) {
    const std::string why = AddonLoaderOnDevice::WhyNotStorable(StoredFileName(addonName));
    return why.empty() ? why : "the add-on \"" + addonName + "\" " + why;
}

void AddonLoader::StopLoadingAddon() {
    // Without a worker no download runs that could be stopped.
    if (_addonLoaderOnDevice) _addonLoaderOnDevice->AbortRequest();
}

void AddonLoader::ShowLoadResult(AddonLoadResult result) {
    switch (result) {
        case AddonLoadResult::Success:
        case AddonLoadResult::Abort:
            return;
        case AddonLoadResult::DiskIsFull:
            _diskIsFullMessageBox->Show();
            return;
        case AddonLoadResult::UnknownError:
            _unknownErrorMessageBox->Show();
            return;
        case AddonLoadResult::NoAccess:
            _noAccsesMessageBox->Show();
            return;
        case AddonLoadResult::ConnectionError:
            _connectionErrorMessageBox->Show();
            return;
    }
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'result')");
}

AddonOpenResult AddonLoader::OpenAddon() {
    Platform::Services& services = Services();
    if (!_unknownErrorMessageBox) {
        // Not created (or its creation failed): no notice exists to show anything with.
        services.log.Error("The add-on cannot be opened: the add-on loader on '" + Object().Path() +
                           "' was not created");
        return AddonOpenResult::NotCreated;
    }
    try {
        // Where the load stored it: under the name's last segment, directly in the data directory.
        const std::string fileName = StoredFileName(_modName);
        const std::string path =
            Platform::IFileSystem::Combine(services.files.PersistentDataPath(), fileName);
        // No load stores an add-on under a name it refuses: a file there (the settings store, the
        // log) is none, and is not handed to the game.
        if (!AddonLoaderOnDevice::WhyNotStorable(fileName).empty() ||
            !services.files.FileExists(path)) {
            _fileDeletedOrMovedMessageBox->Show();
            return AddonOpenResult::FileMissing;
        }
        // The package manager's answer on Android (another app's data directory is hidden there
        // since Android 11); the data directory under the device root on the desktop.
        if (!services.device.IsAppInstalled("com.mojang.minecraftpe")) {
            _mineNotInstallMessageBox->Show();
            return AddonOpenResult::GameNotInstalled;
        }
        AndroidContentOpenerWrapper::OpenContent(path);
        return AddonOpenResult::Opened;
    } catch (const std::exception& e) {
        // The notice can fail too (its plugin, its texts); the open's own error is reported anyway
        // and nothing leaves this operation.
        try {
            _unknownErrorMessageBox->Show();
        } catch (const std::exception& noticeError) {
            services.log.Error(std::string("The unknown-error notice could not be shown: ") +
                               noticeError.what());
        }
        services.reporter.ReportException(e, Platform::ExceptionText(e));
        return AddonOpenResult::Failed;
    }
}

}  // namespace AddonLoad

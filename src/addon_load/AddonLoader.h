#pragma once
// The add-on loader: owns the add-on delivery road. Given an add-on name it aborts a download that
// still runs, announces the start, has its worker fetch the file into the persistent data
// directory while forwarding the progress, announces the end with an AddonLoadResult and shows
// the localized native notice of each failure; LastOutcome keeps how the latest load ended, with
// where it asked and why it failed. OpenAddon hands the stored file to the game and says how that
// went.
//
// Event order of one load: OnModLoadStart, the first progress value (same frame), one progress
// value per frame while the transfer runs, OnModLoadEnd. A load started while another runs
// raises its start first; the older load then ends with Abort at its next poll.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addon_load/AddonLoadResult.h"
#include "addon_load/AddonLoaderOnDevice.h"
#include "addon_load/MessageBox.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "language/records/LocalizedString.h"

namespace AddonLoad {

class AddonLoader : public Engine::ComponentOf<AddonLoader> {
public:
    // Scene data.
    std::vector<Language::LocalizedString> mineNotInstallMessageBoxLocalizedStrings;
    std::vector<Language::LocalizedString> noAccsesMessageBoxLocalizedStrings;
    std::vector<Language::LocalizedString> diskIsFullMessageBoxLocalizedStrings;
    std::vector<Language::LocalizedString> connectionErrorMessageBoxLocalizedStrings;
    std::vector<Language::LocalizedString> fileDeletedOrMovedMessageBoxLocalizedStrings;
    std::vector<Language::LocalizedString> unknownErrorMessageBoxLocalizedStrings;
    std::string serverPath;  // without a trailing "/"
    bool isLoadFromServer = true;
    // The add-on file's size in bytes and SHA-256 (64 hex digits), when the author gives them (0
    // and "": not given): a downloaded file that differs is not kept and the load ends in
    // UnknownError.
    int modSize = 0;
    std::string modSha256;
    // What creation holds these two to (and the scene loader before it): why a value is refused,
    // "" when it is fine.
    static std::string ModSizeProblem(int modSize);
    static std::string ModSha256Problem(const std::string& modSha256);
    // Why serverPath is refused ("" when it is fine), for the scene loader: a serverPath that is
    // given is an address of the kind --server takes (platform/AddonServerAddress.h) and does not
    // end in "/" (the add-on is asked for at serverPath/ModName); an empty one only does while the
    // add-on is copied from the packaged assets. (The command line's --server replaces it before
    // any load.)
    static std::string ServerPathProblem(const AddonLoader& loader);

    Engine::SceneEvent<> OnModLoadStart;
    Engine::Event<float> OnModProgressUpdate;
    Engine::SceneEvent<AddonLoadResult> OnModLoadEnd;

    const std::string& ModName() const { return _modName; }
    void SetModName(std::string name) { _modName = std::move(name); }

    void AddonLoad();
    // Starts a load and returns at once; the outcome arrives through OnModLoadEnd.
    void AddonLoad(const std::string& addonName);
    void StopLoadingAddon();
    // Hands the stored file to the game, or shows why it cannot. Never throws.
    AddonOpenResult OpenAddon();

    // Whether a download runs; false before the loader is created (a stop that comes during the
    // app's start asks this of a scene that has not had its first frame).
    bool IsAddonLoading() const {
        return _addonLoaderOnDevice && _addonLoaderOnDevice->IsAddonLoading();
    }
    // How the latest load that ended did end (see AddonLoadOutcome), set before its OnModLoadEnd
    // is raised; nothing before the first load ends. When loads overlap, it is the one that ended
    // last.
    const std::optional<AddonLoadOutcome>& LastOutcome() const { return _lastOutcome; }
    // Bytes of the current load so far and in all (0: not known yet).
    std::uint64_t ReceivedBytes() const {
        return _addonLoaderOnDevice ? _addonLoaderOnDevice->ReceivedBytes() : 0;
    }
    std::uint64_t TotalBytes() const {
        return _addonLoaderOnDevice ? _addonLoaderOnDevice->TotalBytes() : 0;
    }
    void ListReferences(Engine::References& refs) override;

    // The server address of an add-on: serverPath, "/" and the name with every byte that is not
    // unreserved in a URL percent-encoded, segment by segment ("/" still separates folders; the
    // server path is joined as written). A "%" and two hex digits is taken as already encoded and
    // kept as written, so a name written encoded ("My%20Addon.mcaddon") is asked for as it is; any
    // other "%" is encoded as "%25".
    static std::string ServerLocation(const std::string& serverPath, const std::string& addonName);
    // The name the load stores an add-on under and the open step looks for: the last segment of
    // the add-on name, as given, escapes and all ("My%20Addon.mcaddon" is stored under that name; a
    // name holding a NUL byte stays whole, and no load accepts it). A name that cannot be stored
    // (AddonLoaderOnDevice::WhyNotStorable, an app file's name among them) ends its load in
    // UnknownError without a request, and its open shows the file-deleted-or-moved notice.
    static std::string StoredFileName(const std::string& addonName);
    // Why no load can store the add-on of that name, as words that name it ("the add-on \"maps/\"
    // names no file to store"); "" when a load can. The scene check reports it at the field.
    static std::string NameProblem(const std::string& addonName);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Routine Load(std::string addonName);
    void ShowLoadResult(AddonLoadResult result);

    std::shared_ptr<AddonLoaderOnDevice> _addonLoaderOnDevice;
    std::shared_ptr<UI::MessageBox> _mineNotInstallMessageBox;
    std::shared_ptr<UI::MessageBox> _noAccsesMessageBox;
    std::shared_ptr<UI::MessageBox> _diskIsFullMessageBox;
    std::shared_ptr<UI::MessageBox> _connectionErrorMessageBox;
    std::shared_ptr<UI::MessageBox> _fileDeletedOrMovedMessageBox;
    std::shared_ptr<UI::MessageBox> _unknownErrorMessageBox;
    std::string _modName;
    std::optional<AddonLoadOutcome> _lastOutcome;
};

}  // namespace AddonLoad

// Where an add-on load reads from and where it stores the file, for any server path and add-on
// name: the source is formed as the loader's contract says, and the stored file lies directly in
// the persistent data directory, or the load fails and nothing is stored anywhere.
//
// Input: one flag byte (bit 0: load from the server), then the server path, a '\n', and the
// add-on name (which may hold anything, '\n' included). The loader runs on a scripted HTTP client;
// every request it makes succeeds with a small body, written for real. Checked:
// - the request's location is serverPath + "/" + the name escaped segment by segment, or the
//   packaged assets directory joined with the name; the file is stored under the name's last
//   segment, as given; the desktop client turns an absolute location into a file:// URL that names
//   the same bytes;
// - the download file's parent is the data directory and its name is a plain file name;
// - the desktop HTTP request creates its temporary file beside it, in the data directory;
// - after the load, the data directory holds the stored file alone and nothing else in the temp
//   root changed; a load that made no request did not end in Success.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "addon_load/AddonLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/UnobservedFailures.h"
#include "platform/AppFileNames.h"
#include "platform/Services.h"
#include "platform/UnconfiguredServices.h"
#include "platform/posix/CurlHttpRequest.h"
#include "platform/posix/DesktopFileSystem.h"
#include "platform/standins/InMemorySettingsStore.h"
#include "platform/standins/RecordingErrorReporter.h"
#include "platform/standins/RecordingLog.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakeJavaBridge.h"

namespace {

namespace fs = std::filesystem;
using AddonLoad::AddonLoader;
using AddonLoad::AddonLoadResult;
using Language::LanguageId;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "add-on source: %s\n", what.c_str());
    std::abort();
}

std::string Printable(std::string_view s) {
    std::string out;
    for (const unsigned char c : s) {
        if (c >= 0x20 && c < 0x7f) {
            out.push_back(static_cast<char>(c));
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// What lives across inputs: the directories and the fakes that keep no record.
struct World {
    World()
        : root((fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
               ("addon-source-fuzz-" + std::to_string(::getpid()))),
          files(Platform::DesktopFileSystem::Options{
              (root / "data").string(), (root / "assets").string(), (root / "device").string()}) {
        fs::create_directories(root / "assets");
        fs::create_directories(root / "device");
        Engine::UnobservedFailures::SetHandler([](std::exception_ptr, std::string_view) {});
    }
    ~World() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path root;
    Platform::InMemorySettingsStore settings;
    Platform::DesktopFileSystem files;
    Platform::FakeDevice device;
};

World& TheWorld() {
    static World* world = [] {
        auto* w = new World;
        std::atexit([] { delete &TheWorld(); });
        return w;
    }();
    return *world;
}

// The fakes that record what one load did, fresh for each input.
struct Run {
    explicit Run(World& world)
        // The scripted HTTP client runs no content check, so no archive is looked into.
        : services(Platform::Unconfigured::ForDownloads(world.settings, http, world.files, log,
                                                        reporter, java, world.device,
                                                        Platform::Unconfigured::Archives())) {}

    Platform::FakeHttpClient http;
    Platform::RecordingLog log;
    Platform::RecordingErrorReporter reporter;
    Platform::FakeJavaBridge java;
    Platform::Services services;
};

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

std::string PercentDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out.push_back(
                static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// The desktop client's URL for an absolute path names exactly that path.
void CheckFileUrl(const std::string& location) {
    if (location.empty() || location.front() != '/') return;
    const std::string url = Platform::CurlHttpRequest::LocationToUrl(location);
    if (url.rfind("file://", 0) != 0) Fail("no file:// URL for " + Printable(location));
    for (const unsigned char c : url.substr(7))
        if (c <= 0x20 || c >= 0x7f || c == '?' || c == '#')
            Fail("the file URL holds an unescaped byte: " + Printable(url));
    if (PercentDecode(url.substr(7)) != location)
        Fail("the file URL " + Printable(url) + " does not name " + Printable(location));
}

// The real request's temporary file for this destination lies beside it.
void CheckTemporaryFile(const fs::path& dataDir, const std::string& destination) {
    const std::string name = Platform::IFileSystem::GetFileName(destination);
    if (name.find('\0') != std::string::npos || name.size() > 255) return;
    {
        Platform::CurlHttpRequest request("file:///nonexistent", {});
        request.SetDownloadFile(destination);
        const std::vector<std::string> entries = Entries(dataDir);
        // Long names are cut short in the partial file's name, so that it and its resume record
        // (14 bytes more than the name) fit in a file name.
        if (entries.size() != 1 || entries[0].rfind(name.substr(0, 241), 0) != 0 ||
            entries[0].size() > 255)
            Fail("the temporary file of " + Printable(destination) + " is not beside it");
    }
    if (!Entries(dataDir).empty()) Fail("the temporary file outlived its request");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    World& world = TheWorld();
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t newline = rest.find('\n');
    const std::string serverPath(rest.substr(0, newline));
    const std::string name(newline == std::string_view::npos ? std::string_view()
                                                             : rest.substr(newline + 1));
    const bool fromServer = (data[0] & 1) != 0;
    const fs::path dataDir = world.root / "data";

    Run run(world);
    std::optional<AddonLoadResult> result;
    {
        Engine::Scene scene(&run.services);
        auto& loader = scene.CreateObject("Loader").AddComponent<AddonLoader>();
        const std::vector<Language::LocalizedString> notice{{LanguageId::English, "notice"}};
        loader.mineNotInstallMessageBoxLocalizedStrings = notice;
        loader.noAccsesMessageBoxLocalizedStrings = notice;
        loader.diskIsFullMessageBoxLocalizedStrings = notice;
        loader.connectionErrorMessageBoxLocalizedStrings = notice;
        loader.fileDeletedOrMovedMessageBoxLocalizedStrings = notice;
        loader.unknownErrorMessageBoxLocalizedStrings = notice;
        loader.serverPath = serverPath;
        loader.isLoadFromServer = fromServer;
        loader.OnModLoadEnd.Add([&](AddonLoadResult r) { result = r; });
        scene.Frame(1.0f / 60);
        loader.AddonLoad(name);
        scene.Frame(1.0f / 60);

        if (run.http.Count() != 0) {
            const auto request = run.http.Last();
            const std::string expected = fromServer ? AddonLoader::ServerLocation(serverPath, name)
                                                    : Platform::IFileSystem::Combine(
                                                          world.files.StreamingAssetsPath(), name);
            if (request->Location() != expected)
                Fail("the source is " + Printable(request->Location()) + ", not " +
                     Printable(expected));
            CheckFileUrl(request->Location());

            const std::string destination = request->DownloadFile();
            const fs::path dest(destination);
            const std::string fileName = dest.filename().string();
            if (destination.find('\0') != std::string::npos)
                Fail("the download file " + Printable(destination) + " holds a NUL byte");
            if (dest.parent_path() != dataDir || fileName.empty() || fileName == "." ||
                fileName == ".." ||
                fs::path(destination).lexically_normal().parent_path() !=
                    dataDir.lexically_normal())
                Fail("the add-on is stored at " + Printable(destination) + ", outside " +
                     dataDir.string());
            if (Platform::AppFileNames::IsAppFile(fileName))
                Fail("the add-on is stored as " + Printable(fileName) +
                     ", the name of one of the app's own files");
            if (fileName != AddonLoader::StoredFileName(name))
                Fail("the add-on is stored as " + Printable(fileName) +
                     ", not under the name's last segment");
            CheckTemporaryFile(dataDir, destination);

            request->Succeed("add-on bytes");
            for (int i = 0; i < 3 && !result; ++i) scene.Frame(1.0f / 60);
            if (result != AddonLoadResult::Success)
                Fail("a load whose request succeeded did not succeed");
            if (Entries(dataDir).size() != 1)
                Fail("the data directory does not hold the one stored file");
        } else {
            for (int i = 0; i < 3 && !result; ++i) scene.Frame(1.0f / 60);
            if (result == AddonLoadResult::Success) Fail("a load without a request succeeded");
            if (!Entries(dataDir).empty()) Fail("a load without a request stored something");
        }
    }
    std::vector<std::string> top = Entries(world.root);
    std::sort(top.begin(), top.end());
    if (top != std::vector<std::string>{"assets", "data", "device"})
        Fail("something was stored outside the data directory for " + Printable(name));
    if (!Entries(world.root / "assets").empty() || !Entries(world.root / "device").empty())
        Fail("something was stored in the assets or device directory for " + Printable(name));
    for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
    return 0;
}

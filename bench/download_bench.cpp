// The add-on download against the disk's own limit, and what it costs the frames.
//
// 1. Throughput: a valid .mcaddon of SIZE MiB served by a local nginx is downloaded by
//    AddonLoaderOnDevice (frame loop at 60 fps, with the scene's size and SHA-256 given, so the
//    hash and the archive check run as in the app), by `curl -o`, by `curl -o` followed by fsync,
//    and copied by `dd ... conv=fsync` (the disk's limit for writing that many bytes durably).
//    RUNS rounds, each in another order; median and range of each, and the ratios to dd.
//    Peak RSS of this process before and after shows whether the download's memory stays flat.
// 2. Frames: the app's demo scene (examples/demo, the real components and loader) installs the
//    same file from nginx while another process writes 2 GiB to the same disk with fsync; the
//    longest frame and the 99th percentile of the scene's frames during the download.
//
//   build/release/bench/download_bench [SIZE-MiB (default 1024)] [RUNS (default 3)]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "addon_load/AddonLoader.h"
#include "addon_load/AddonLoaderOnDevice.h"
#include "app/AppPlatform.h"
#include "app/AppRun.h"
#include "app/AppScene.h"
#include "engine/Scene.h"
#include "platform/Services.h"
#include "platform/UnconfiguredServices.h"
#include "platform/linux/ConsoleLog.h"
#include "platform/linux/DesktopDevice.h"
#include "platform/posix/CurlHttpClient.h"
#include "platform/posix/DesktopFileSystem.h"
#include "platform/posix/JsonLinesErrorReporter.h"
#include "platform/posix/LibzipArchiveReader.h"
#include "platform/posix/Sha256.h"
#include "platform/standins/DesktopJavaBridge.h"
#include "platform/standins/InMemorySettingsStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Nginx {
    Nginx(const fs::path& dir, int port) {
        fs::create_directories(dir / "logs");
        std::ofstream(dir / "nginx.conf")
            << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
            << "error_log " << (dir / "logs/error.log").string() << ";\n"
            << "pid " << (dir / "nginx.pid").string() << ";\n"
            << "events { worker_connections 64; }\n"
            << "http { access_log off; sendfile on;\n"
            << "  client_body_temp_path " << (dir / "tmp").string() << ";\n"
            << "  server { listen 127.0.0.1:" << port << "; root " << (dir / "www").string()
            << "; } }\n";
        pid = Spawn({"nginx", "-p", dir.string(), "-c", (dir / "nginx.conf").string()});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ~Nginx() {
        kill(pid, SIGTERM);
        Wait(pid);
    }
    pid_t pid;
};

// A .mcaddon of about `mib` MiB: a pack's manifest and a stored filler of real bytes (not a
// sparse file, so the server reads what it sends).
void MakeAddon(const fs::path& path, long mib) {
    const fs::path filler = path.string() + ".filler";
    {
        std::ofstream file(filler, std::ios::binary);
        std::vector<char> block(1 << 20);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + 7);
        for (long i = 0; i < mib; ++i)
            file.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    static const char manifest[] = R"({"format_version": 2, "header": {"name": "Bench pack"}})";
    zip_source_t* m = zip_source_buffer(archive, manifest, sizeof manifest - 1, 0);
    zip_file_add(archive, "pack/manifest.json", m, 0);
    zip_source_t* f = zip_source_file(archive, filler.c_str(), 0, -1);
    const zip_int64_t index = zip_file_add(archive, "pack/filler.bin", f, 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write the bench add-on");
    fs::remove(filler);
}

std::string Sha256OfFile(const fs::path& path) {
    Platform::Sha256 hash;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
        hash.Update(buffer.data(), static_cast<std::size_t>(in.gcount()));
    return hash.HexDigest();
}

void SyncFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    ::fsync(fd);
    ::close(fd);
}

double Seconds(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Download {
    AddonLoad::AddonLoadResult result;
    std::vector<double> frameMs;  // every frame while the download ran
};

// The worker alone, polled once per frame at 60 fps, with the file's size and hash to check.
Download WorkerDownload(const std::string& url, const fs::path& dataDir, std::uint64_t size,
                        const std::string& sha) {
    Platform::InMemorySettingsStore settings;
    Platform::CurlHttpClient http;
    Platform::DesktopFileSystem files(
        Platform::DesktopFileSystem::Options{dataDir.string(), dataDir.string(), dataDir.string()});
    Platform::ConsoleLog log(Platform::ConsoleLog::Options{});
    Platform::JsonLinesErrorReporter reporter(dataDir.string());
    Platform::DesktopJavaBridge java(log);
    Platform::DesktopDevice device;
    Platform::LibzipArchiveReader archives;
    Platform::Services services = Platform::Unconfigured::ForDownloads(
        settings, http, files, log, reporter, java, device, archives);
    Engine::Scene scene(&services);
    AddonLoad::AddonLoaderOnDevice worker(services);
    std::optional<AddonLoad::AddonLoadResult> result;
    auto run = [&]() -> Engine::Routine {
        // Named values, not temporaries in the co_await: GCC 12 destroys such temporaries twice.
        AddonLoad::AddonLoaderOnDevice::ExpectedFile expected{size, sha};
        std::string name = "big.mcaddon";
        result = co_await worker.BeginDownloadingAddon(url, std::move(name), std::move(expected),
                                                       nullptr);
    };
    Download out{};
    scene.Routines().Start(run(), nullptr);
    auto next = Clock::now();
    while (!result) {
        const auto begin = Clock::now();
        scene.Frame(1.0f / 60);
        out.frameMs.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    out.result = *result;
    return out;
}

// The demo app's own scene and platform, installing from nginx.
Download DemoSceneDownload(const std::string& server, const fs::path& dataDir) {
    App::Options options;
    options.sceneDir = ADDON_SOURCE_DIR "/examples/demo";
    options.headless = true;
    options.progressBar = false;
    options.dataDir = dataDir.string();
    options.serverPath = server;
    options.addonName = "big.mcaddon";
    options.addonGiven = true;
    App::AppRun run(options);
    Engine::Scene* const scene = &run.Scene();
    AddonLoad::AddonLoader* loader = App::FindLoader(*scene);
    if (!loader) throw std::runtime_error("the demo scene has no AddonLoader");
    std::optional<AddonLoad::AddonLoadResult> result;
    loader->OnModLoadEnd.Add([&](AddonLoad::AddonLoadResult r) { result = r; });
    for (int i = 0; i < 30; ++i) scene->Frame(1.0f / 60);
    loader->AddonLoad();
    Download out{};
    auto next = Clock::now();
    while (!result) {
        const auto begin = Clock::now();
        scene->Frame(1.0f / 60);
        out.frameMs.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    out.result = *result;
    return out;
}

long PeakRssKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct Series {
    const char* name;
    std::vector<double> seconds;
    double Median() const {
        std::vector<double> s = seconds;
        std::sort(s.begin(), s.end());
        return s.empty()
                   ? 0
                   : (s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2);
    }
    double Min() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double Max() const { return *std::max_element(seconds.begin(), seconds.end()); }
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    const long mib = argc > 1 ? std::stol(argv[1]) : 1024;
    const int runs = argc > 2 ? std::stoi(argv[2]) : 3;
    // The data directory lies on the disk the app would write to (not a tmpfs), like the files
    // of a phone's app storage.
    const fs::path dir =
        fs::path(getenv("DOWNLOAD_BENCH_DIR") ? getenv("DOWNLOAD_BENCH_DIR") : "/var/tmp") /
        ("download-bench-" + std::to_string(getpid()));
    fs::create_directories(dir / "www");
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "tmp");
    int status = 0;
    try {
        const fs::path source = dir / "www" / "big.mcaddon";
        MakeAddon(source, mib);
        const auto size = static_cast<std::uint64_t>(fs::file_size(source));
        const std::string sha = Sha256OfFile(source);
        const int port = 18000 + getpid() % 1000;
        Nginx nginx(dir, port);
        const std::string server = "http://127.0.0.1:" + std::to_string(port);
        const std::string url = server + "/big.mcaddon";
        const fs::path out = dir / "out.bin";
        const fs::path stored = dir / "data" / "big.mcaddon";

        Series curl{"curl -o", {}}, curlSync{"curl -o, then fsync", {}},
            dd{"dd conv=fsync (the disk)", {}}, ours{"AddonLoaderOnDevice, checked", {}};
        std::vector<double> ourFrames;
        const long rssBefore = PeakRssKiB();
        std::vector<std::function<void()>> steps{
            [&] {
                curl.seconds.push_back(Seconds([&] {
                    if (Wait(Spawn({"curl", "-s", "-o", out.string(), url})) != 0)
                        throw std::runtime_error("curl failed");
                }));
            },
            [&] {
                curlSync.seconds.push_back(Seconds([&] {
                    if (Wait(Spawn({"curl", "-s", "-o", out.string(), url})) != 0)
                        throw std::runtime_error("curl failed");
                    SyncFile(out);
                }));
            },
            [&] {
                dd.seconds.push_back(Seconds([&] {
                    if (Wait(Spawn({"dd", "if=" + source.string(), "of=" + out.string(), "bs=1M",
                                    "conv=fsync"})) != 0)
                        throw std::runtime_error("dd failed");
                }));
            },
            [&] {
                Download d{};
                ours.seconds.push_back(
                    Seconds([&] { d = WorkerDownload(url, dir / "data", size, sha); }));
                if (d.result != AddonLoad::AddonLoadResult::Success)
                    throw std::runtime_error(std::string("the download ended ") +
                                             AddonLoad::ToString(d.result));
                ourFrames.insert(ourFrames.end(), d.frameMs.begin(), d.frameMs.end());
            },
        };
        for (int round = 0; round < runs; ++round) {
            for (std::size_t i = 0; i < steps.size(); ++i) {
                steps[(i + static_cast<std::size_t>(round)) % steps.size()]();
                fs::remove(out);
                fs::remove(stored);
                ::sync();
            }
        }
        const long rssAfter = PeakRssKiB();

        std::printf(
            "file: %ld MiB .mcaddon over loopback from nginx, written to %s; %d rounds in rotating "
            "order\n",
            mib, dir.string().c_str(), runs);
        for (const Series* s : {&dd, &curl, &curlSync, &ours}) {
            std::printf("  %-30s median %7.2f s  (%.2f .. %.2f)  %7.1f MB/s   ratio to dd %.3f\n",
                        s->name, s->Median(), s->Min(), s->Max(),
                        static_cast<double>(size) / s->Median() / 1e6, s->Median() / dd.Median());
        }
        std::printf("  frames of the worker's loop: longest %.2f ms, 99th percentile %.2f ms\n",
                    Percentile(ourFrames, 1.0), Percentile(ourFrames, 0.99));
        std::printf("peak RSS of this process: %ld KiB before the downloads, %ld KiB after\n",
                    rssBefore, rssAfter);

        // Frames of the demo scene while another process writes 2 GiB to the same disk.
        const pid_t writer = Spawn({"dd", "if=/dev/zero", "of=" + (dir / "writer.bin").string(),
                                    "bs=1M", "count=2048", "conv=fsync"});
        const Download demo = DemoSceneDownload(server, dir / "demo-data");
        Wait(writer);
        fs::remove(dir / "writer.bin");
        std::printf(
            "demo scene installing it beside a 2 GiB writer: result %s, %zu frames, longest %.2f "
            "ms, "
            "99th percentile %.2f ms\n",
            AddonLoad::ToString(demo.result), demo.frameMs.size(), Percentile(demo.frameMs, 1.0),
            Percentile(demo.frameMs, 0.99));
        if (demo.result != AddonLoad::AddonLoadResult::Success) status = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "download_bench: %s\n", e.what());
        status = 2;
    }
    fs::remove_all(dir);
    return status;
}

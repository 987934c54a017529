// Downloads a large file from a local nginx through AddonLoaderOnDevice while the frame loop runs
// at 60 fps, and the same file with `curl -o` in the same run, and prints how they compare:
// throughput, CPU seconds, peak RSS and the longest frame.
//
//   build/release/bench/download_bench [size-in-MiB (default 1024)]
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "addon_load/AddonLoaderOnDevice.h"
#include "engine/Scene.h"
#include "platform/Services.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFileSystem.h"
#include "platform/desktop/DesktopJavaBridge.h"
#include "platform/desktop/JsonLinesErrorReporter.h"
#include "platform/desktop/LibzipArchiveReader.h"
#include "platform/fake/InMemorySettingsStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double CpuSeconds(const rusage& u) {
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

struct Nginx {
    Nginx(const fs::path& dir, int port) {
        fs::create_directories(dir / "logs");
        std::ofstream(dir / "nginx.conf") << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
                                          << "error_log " << (dir / "logs/error.log").string() << ";\n"
                                          << "pid " << (dir / "nginx.pid").string() << ";\n"
                                          << "events { worker_connections 64; }\n"
                                          << "http { access_log off; sendfile on;\n"
                                          << "  client_body_temp_path " << (dir / "tmp").string() << ";\n"
                                          << "  server { listen 127.0.0.1:" << port << "; root "
                                          << (dir / "www").string() << "; } }\n";
        pid = Spawn({"nginx", "-p", dir.string(), "-c", (dir / "nginx.conf").string()});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ~Nginx() {
        kill(pid, SIGTERM);
        Wait(pid);
    }
    pid_t pid;
};

struct Figures {
    double seconds;
    double cpu;
};

// curl -o, and with `sync` also the time until its file is on disk (which the app's download
// waits for before it moves the file into place).
Figures CurlDownload(const std::string& url, const fs::path& out, bool sync) {
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    const auto start = Clock::now();
    if (Wait(Spawn({"curl", "-s", "-o", out.string(), url})) != 0) throw std::runtime_error("curl failed");
    if (sync) {
        const int fd = ::open(out.c_str(), O_RDONLY);
        ::fsync(fd);
        ::close(fd);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    getrusage(RUSAGE_CHILDREN, &after);
    return {seconds, CpuSeconds(after) - CpuSeconds(before)};
}

struct OurFigures : Figures {
    double longestFrameMs;
    long frames;
    AddonLoad::AddonLoadResult result;
};

OurFigures FrameLoopDownload(const std::string& url, const fs::path& dataDir) {
    Platform::InMemorySettingsStore settings;
    Platform::CurlHttpClient http;
    Platform::DesktopFileSystem files(Platform::DesktopFileSystem::Options{dataDir.string(), dataDir.string(), dataDir.string()});
    Platform::ConsoleLog log(Platform::ConsoleLog::Options{});
    Platform::JsonLinesErrorReporter reporter(dataDir.string());
    Platform::DesktopJavaBridge java(log);
    Platform::DesktopDevice device;
    Platform::LibzipArchiveReader archives;
    Platform::Services services{settings, http, files, log, reporter, java, device};
    services.archives = &archives;
    Engine::Scene scene(&services);
    AddonLoad::AddonLoaderOnDevice worker(services);
    std::optional<AddonLoad::AddonLoadResult> result;
    float lastProgress = 0;
    auto run = [&]() -> Engine::Routine {
        result = co_await worker.BeginDownloadingAddon(url, [&](float p) { lastProgress = p; });
    };

    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const auto frame = std::chrono::microseconds(16667);
    const auto start = Clock::now();
    auto next = start;
    double longest = 0;
    long frames = 0;
    scene.Routines().Start(run(), nullptr);
    while (!result) {
        const auto begin = Clock::now();
        scene.Frame(1.0f / 60);
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        ++frames;
        next += frame;
        std::this_thread::sleep_until(next);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    getrusage(RUSAGE_SELF, &after);
    (void)lastProgress;
    return {{seconds, CpuSeconds(after) - CpuSeconds(before)}, longest, frames, *result};
}

long PeakRssKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    const long mib = argc > 1 ? std::stol(argv[1]) : 1024;
    const fs::path dir = fs::temp_directory_path() / ("download-bench-" + std::to_string(getpid()));
    fs::create_directories(dir / "www");
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "tmp");
    {
        // Real bytes, not a sparse file, so the server reads what it sends.
        std::ofstream file(dir / "www" / "big.bin", std::ios::binary);
        std::vector<char> block(1 << 20);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + 7);
        for (long i = 0; i < mib; ++i) file.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    const int port = 18000 + getpid() % 1000;
    int status = 0;
    try {
        Nginx nginx(dir, port);
        const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/big.bin";
        const long rssBefore = PeakRssKiB();
        const Figures curl = CurlDownload(url, dir / "curl.bin", false);
        fs::remove(dir / "curl.bin");
        const Figures curlSynced = CurlDownload(url, dir / "curl.bin", true);
        fs::remove(dir / "curl.bin");
        const OurFigures ours = FrameLoopDownload(url, dir / "data");
        const long rssAfter = PeakRssKiB();
        const double bytes = static_cast<double>(mib) * (1 << 20);
        std::printf("file: %ld MiB over loopback from nginx\n", mib);
        std::printf("curl -o:              %7.2f s  %7.1f MB/s  CPU %5.2f s\n", curl.seconds, bytes / curl.seconds / 1e6, curl.cpu);
        std::printf("curl -o, then fsync:  %7.2f s  %7.1f MB/s  CPU %5.2f s\n", curlSynced.seconds,
                    bytes / curlSynced.seconds / 1e6, curlSynced.cpu);
        std::printf("AddonLoaderOnDevice:  %7.2f s  %7.1f MB/s  CPU %5.2f s  result %s\n", ours.seconds,
                    bytes / ours.seconds / 1e6, ours.cpu, AddonLoad::ToString(ours.result));
        std::printf("throughput ratio (ours / curl -o): %.3f; (ours / curl -o with fsync): %.3f\n",
                    curl.seconds / ours.seconds, curlSynced.seconds / ours.seconds);
        std::printf("CPU-seconds ratio (ours / curl): %.3f\n", ours.cpu / curl.cpu);
        std::printf("peak RSS: %ld KiB before the downloads, %ld KiB after\n", rssBefore, rssAfter);
        std::printf("frames: %ld, longest frame: %.3f ms\n", ours.frames, ours.longestFrameMs);
        status = ours.result == AddonLoad::AddonLoadResult::Success ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "download_bench: %s\n", e.what());
        status = 2;
    }
    fs::remove_all(dir);
    return status;
}

// What the window app costs on the Linux desktop, in one run under a virtual X display:
//
//   cmake --preset release && cmake --build --preset release --target window_bench
//   xvfb-run -a -s '-screen 0 1280x1024x24' ./build/release/bench/window_bench [RUNS]
//
// start-up     time from starting `addon-app examples/demo` to its first frame on screen (the
//              "First frame shown" log line), and its peak resident memory; beside it the floor:
//              a bare SDL window of the same size that opens and draws one frame. Median of RUNS
//              runs (default 5) of each, alternated.
// frame        time to draw the demo's add-on page into a 1080 x 2340 image (the phone's full
//              size), with the page stepped there frame by frame; median and mean of 60 draws.
// binary       size of addon-app as built and stripped.
#include <SDL.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "app/AppPlatform.h"
#include "app/AppScene.h"
#include "desktop/SceneRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* DemoDir = ADDON_SOURCE_DIR "/examples/demo";
constexpr const char* Marker = "First frame shown";
constexpr int WindowWidth = 432, WindowHeight = 936;  // the 1080 x 2340 phone at 0.4

// The floor: a bare SDL window that opens, draws one frame and says so.
int BareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth,
                                          WindowHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 27, 36, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("%s\n", Marker);
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

struct Launch {
    double firstFrameMs = -1;  // -1: the marker never came
    long peakRssKb = 0;
};

// Starts a program, times the marker line on its stdout and takes its peak RSS when it ends.
Launch Measure(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return {};
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Launch launch;
    std::string seen;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<std::size_t>(n));
        if (launch.firstFrameMs < 0 && seen.find(Marker) != std::string::npos) {
            launch.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    launch.peakRssKb = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) launch.firstFrameMs = -1;
    return launch;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void StartUp(int runs, const std::string& self) {
    const std::string data = (std::filesystem::temp_directory_path() / "window_bench_data").string();
    std::vector<double> appMs, appRss, bareMs, bareRss;
    for (int i = 0; i < runs; ++i) {
        std::filesystem::remove_all(data);
        const Launch app = Measure({ADDON_APP_BINARY, DemoDir, "--scale", "0.4", "--quit-after", "0.001",
                                    "--data-dir", data});
        const Launch bare = Measure({self, "--bare-window"});
        if (app.firstFrameMs < 0 || bare.firstFrameMs < 0) {
            std::fprintf(stderr, "window_bench: a window did not open (run it under xvfb-run -a)\n");
            std::exit(1);
        }
        appMs.push_back(app.firstFrameMs);
        appRss.push_back(static_cast<double>(app.peakRssKb));
        bareMs.push_back(bare.firstFrameMs);
        bareRss.push_back(static_cast<double>(bare.peakRssKb));
    }
    std::filesystem::remove_all(data);
    std::printf("start-up to first frame (median of %d)\n", runs);
    std::printf("  addon-app on the demo   %8.1f ms   peak RSS %7.1f MiB\n", Median(appMs), Median(appRss) / 1024);
    std::printf("  bare SDL window (floor) %8.1f ms   peak RSS %7.1f MiB\n", Median(bareMs), Median(bareRss) / 1024);
}

void Frame() {
    App::Options options;
    options.sceneDir = DemoDir;
    options.headless = true;  // sound into SDL's dummy driver; no window
    options.progressBar = false;
    options.dataDir = (std::filesystem::temp_directory_path() / "window_bench_frame").string();
    std::filesystem::remove_all(options.dataDir);
    {
        App::AppPlatform platform(options);
        std::unique_ptr<Engine::Scene> scene = App::MakeScene(options, platform.Services());
        const App::AppPlatform::SceneAttachment attached = platform.AttachScene(*scene);
        auto step = [&](double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) scene->Frame(1.0f / 60);
        };
        step(1);
        if (Engine::GameObject* go = scene->Find("Canvas/SafeArea/ConsentPage/ContinueButton")) {
            const Engine::Vector2 at = go->Transform().WorldRect().Center();
            scene->GetInput().PointerDown(at);
            scene->GetInput().PointerUp(at);
        }
        step(12);
        Desktop::SceneRenderer renderer;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 2340);
        cairo_t* cr = cairo_create(surface);
        renderer.Draw(*scene, cr, 1080, 2340);  // decodes the pictures once
        std::vector<double> ms;
        for (int i = 0; i < 60; ++i) {
            const auto begin = Clock::now();
            renderer.Draw(*scene, cr, 1080, 2340);
            cairo_surface_flush(surface);
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        }
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        std::printf("one frame of the add-on page at 1080 x 2340: median %.2f ms, mean %.2f ms (60 draws)\n",
                    Median(ms), std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size()));
    }
    std::filesystem::remove_all(options.dataDir);
}

void Binary() {
    const std::filesystem::path copy = std::filesystem::temp_directory_path() / "window_bench_addon-app";
    std::filesystem::copy_file(ADDON_APP_BINARY, copy, std::filesystem::copy_options::overwrite_existing);
    const std::string strip = "strip '" + copy.string() + "'";
    if (std::system(strip.c_str()) != 0) {
        std::fprintf(stderr, "window_bench: strip failed\n");
        return;
    }
    std::printf("addon-app binary: %.2f MiB as built, %.2f MiB stripped\n",
                static_cast<double>(std::filesystem::file_size(ADDON_APP_BINARY)) / (1 << 20),
                static_cast<double>(std::filesystem::file_size(copy)) / (1 << 20));
    std::filesystem::remove(copy);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--bare-window") return BareWindow();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    StartUp(runs, std::filesystem::read_symlink("/proc/self/exe").string());
    Frame();
    Binary();
    return 0;
}

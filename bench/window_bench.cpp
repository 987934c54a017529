// What the window app costs on the Linux desktop, in one run under a virtual X display:
//
//   cmake --preset release && cmake --build --preset release --target window_bench
//   xvfb-run -a -s '-screen 0 1280x1024x24' ./build/release/bench/window_bench [RUNS]
//   [--idle-seconds S]
//
// start-up     time from starting `addon-app examples/demo` to its first frame on screen (the
//              "First frame shown" log line), and its peak resident memory; beside it the floor:
//              a bare SDL window of the same size that opens and draws one frame, through an SDL
//              renderer and through the window's surface (as the app draws). Median of RUNS runs
//              (default 5) of each, alternated, and the ratios. WINDOW_BENCH_APP=PATH starts
//              another addon-app instead (a copy of the build before a change).
// idle         CPU share of one core (process CPU time / wall time) and wake-ups per second of
//              `addon-app examples/demo` in its window while nothing moves, over S seconds
//              (default 30): the add-on page at the default window scale and at scale 1
//              (1080 x 2340), and the consent page at the default scale; beside them a bare SDL
//              window of the same size that waits for events. A wake-up is a context switch of
//              one of the process's threads (voluntary and involuntary, from
//              /proc/PID/task/*/status), counted per thread name over the idle window. The add-on
//              page runs on a data directory where the consent was given; its measurement starts
//              once the loading screen and its ad are gone.
// animating    main-thread CPU time of one window frame (events, the scene's frame, drawing,
//              texture upload, present) while the demo animates, in this process with a real
//              window: the add-on page sliding in, the carousel gliding to its next picture, the
//              side menu opening and closing; median and longest of the frames in which the
//              moving object moved, at the default scale and at scale 1. The window's very first
//              frame and the first frame of each animation (where what is drawn for the first
//              time costs most) are shown on their own lines, apart from the rest of their kind;
//              an object that turns active moved in no frame (it has no earlier place).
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
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppPlatform.h"
#include "app/AppRun.h"
#include "app/AppScene.h"
#include "window/SceneRenderer.h"
#include "window/WindowApp.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* SourceDemoDir = ADDON_SOURCE_DIR "/examples/demo";
std::string DemoDir;  // a copy of the demo that looks for its ad configuration on this machine only

// The demo as it is, except that its ad configuration comes from a closed local port, so that no
// run of the bench makes a name lookup (the demo's own address is an .invalid host).
std::string CopyDemo() {
    // One folder per run, so that benches run side by side do not take each other's copy away.
    const std::filesystem::path copy = std::filesystem::temp_directory_path() /
                                       ("window_bench_demo." + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(SourceDemoDir, copy, std::filesystem::copy_options::recursive);
    std::ifstream in(copy / "scene.json");
    std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string from = "https://ad-keys.invalid/", to = "http://127.0.0.1:9/";
    for (std::size_t at; (at = scene.find(from)) != std::string::npos;)
        scene.replace(at, from.size(), to);
    std::ofstream(copy / "scene.json") << scene;
    return copy.string();
}
constexpr const char* Marker = "First frame shown";
constexpr int WindowWidth = 432, WindowHeight = 936;  // the 1080 x 2340 phone at 0.4

// The floor: a bare SDL window that opens, draws one frame and says so; through a renderer (as
// the app drew before it kept its own canvas), or through the window's surface in the display's
// shared memory as the app now does.
// With `idleSeconds`, the window then waits for events that long (the floor of an idle window).
int BareWindow(bool throughSurface, double idleSeconds = 0) {
    if (throughSurface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          WindowWidth, WindowHeight, 0);
    if (!window) return 1;
    SDL_Renderer* renderer = nullptr;
    if (throughSurface) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) return 1;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 27, 36, 48));
        SDL_UpdateWindowSurface(window);
    } else {
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) return 1;
        SDL_SetRenderDrawColor(renderer, 27, 36, 48, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    std::printf("%s\n", Marker);
    std::fflush(stdout);
    const auto until = Clock::now() + std::chrono::duration<double>(idleSeconds);
    for (SDL_Event event;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) break;
        SDL_WaitEventTimeout(&event, static_cast<int>(left));
    }
    if (renderer) SDL_DestroyRenderer(renderer);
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
            launch.firstFrameMs =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

// WINDOW_BENCH_APP=PATH times another build of addon-app (a copy of the one before a change).
std::string AppBinary() {
    const char* other = std::getenv("WINDOW_BENCH_APP");
    return other && *other ? other : ADDON_APP_BINARY;
}

void StartUp(int runs, const std::string& self) {
    const std::string data =
        (std::filesystem::temp_directory_path() / "window_bench_data").string();
    std::vector<double> appMs, appRss, bareMs, bareRss, surfaceMs, surfaceRss;
    for (int i = 0; i < runs; ++i) {
        std::filesystem::remove_all(data);
        const Launch app = Measure(
            {AppBinary(), DemoDir, "--scale", "0.4", "--quit-after", "0.001", "--data-dir", data});
        const Launch bare = Measure({self, "--bare-window"});
        const Launch surface = Measure({self, "--bare-window", "surface"});
        if (app.firstFrameMs < 0 || bare.firstFrameMs < 0 || surface.firstFrameMs < 0) {
            std::fprintf(stderr,
                         "window_bench: a window did not open (run it under xvfb-run -a)\n");
            std::exit(1);
        }
        appMs.push_back(app.firstFrameMs);
        appRss.push_back(static_cast<double>(app.peakRssKb));
        bareMs.push_back(bare.firstFrameMs);
        bareRss.push_back(static_cast<double>(bare.peakRssKb));
        surfaceMs.push_back(surface.firstFrameMs);
        surfaceRss.push_back(static_cast<double>(surface.peakRssKb));
    }
    std::filesystem::remove_all(data);
    std::printf("start-up to first frame (median of %d)\n", runs);
    std::printf("  addon-app on the demo          %8.1f ms   peak RSS %7.1f MiB\n", Median(appMs),
                Median(appRss) / 1024);
    std::printf("  bare SDL window, renderer      %8.1f ms   peak RSS %7.1f MiB   ratio %.2f x\n",
                Median(bareMs), Median(bareRss) / 1024, Median(appMs) / Median(bareMs));
    std::printf("  bare SDL window, its surface   %8.1f ms   peak RSS %7.1f MiB   ratio %.2f x\n",
                Median(surfaceMs), Median(surfaceRss) / 1024, Median(appMs) / Median(surfaceMs));
}

// CPU time (user and system, all threads) that a process has used so far, in seconds.
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field) fields >> skip;  // state .. cmajflt
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t Start(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

bool Finish(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Context switches so far of each thread of a process, by thread id, with the thread's name.
struct ThreadSwitches {
    std::string name;
    long switches = 0;
};
std::map<long, ThreadSwitches> Switches(pid_t pid) {
    std::map<long, ThreadSwitches> threads;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "status");
        ThreadSwitches thread;
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("Name:"))
                thread.name = line.substr(line.find_first_not_of(" \t", 5));
            if (line.starts_with("voluntary_ctxt_switches:") ||
                line.starts_with("nonvoluntary_ctxt_switches:"))
                thread.switches += std::atol(line.c_str() + line.find(':') + 1);
        }
        threads[std::atol(task.path().filename().c_str())] = thread;
    }
    return threads;
}

struct IdleFigures {
    double cpuShare = 0;
    std::map<std::string, double> wakeUps;  // per second, by thread name
    double WakeUps() const {
        double all = 0;
        for (const auto& [name, perSecond] : wakeUps) all += perSecond;
        return all;
    }
};

// The CPU share and wake-ups of a program from `settle` seconds after its start, over `seconds`;
// the program ends by itself soon after.
IdleFigures IdleOf(const std::vector<std::string>& args, double settle, double seconds) {
    const pid_t pid = Start(args);
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double cpu0 = ProcessCpuSeconds(pid);
    const auto before = Switches(pid);
    const auto wall0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double cpu1 = ProcessCpuSeconds(pid);
    const auto after = Switches(pid);
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    if (!Finish(pid) || cpu0 < 0 || cpu1 < 0) {
        std::fprintf(stderr, "window_bench: the idle run failed (run it under xvfb-run -a)\n");
        std::exit(1);
    }
    IdleFigures figures;
    figures.cpuShare = (cpu1 - cpu0) / wall;
    for (const auto& [tid, thread] : after) {
        const auto was = before.find(tid);
        const long switches = thread.switches - (was == before.end() ? 0 : was->second.switches);
        figures.wakeUps[thread.name] += static_cast<double>(switches) / wall;
    }
    return figures;
}

IdleFigures IdleShare(const std::vector<std::string>& args, double settle, double seconds) {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--quit-after", std::to_string(settle + seconds + 1)});
    return IdleOf(all, settle, seconds);
}

void PrintIdle(const char* what, const IdleFigures& figures) {
    std::printf("  %-28s %6.2f %%  %7.1f wake-ups/s", what, 100 * figures.cpuShare,
                figures.WakeUps());
    std::vector<std::pair<double, std::string>> threads;
    for (const auto& [name, perSecond] : figures.wakeUps) threads.emplace_back(perSecond, name);
    std::sort(threads.rbegin(), threads.rend());
    const char* separator = "   ";
    for (const auto& [perSecond, name] : threads) {
        if (perSecond < 0.05) continue;
        std::printf("%s%s %.1f", separator, name.c_str(), perSecond);
        separator = ", ";
    }
    std::printf("\n");
}

void Idle(double seconds, const std::string& self) {
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    const std::string data = (tmp / "window_bench_idle").string();
    const std::string script = (tmp / "window_bench_consent.script").string();
    std::filesystem::remove_all(data);
    {
        std::ofstream out(script);
        out << "wait 1\ntap Canvas/SafeArea/ConsentPage/ContinueButton\nwait 1\nquit\n";
    }
    const std::vector<std::string> consent = {ADDON_APP_BINARY, DemoDir,      "--script",
                                              script,           "--data-dir", data};
    if (!Finish(Start(consent))) {
        std::fprintf(stderr, "window_bench: cannot give the consent on the demo\n");
        std::exit(1);
    }
    std::printf("idle over %.0f s: CPU share of one core, wake-ups per second (by thread)\n",
                seconds);
    PrintIdle(
        "bare SDL window",
        IdleOf({self, "--bare-window", "surface", std::to_string(2 + seconds + 1)}, 2, seconds));
    // The loading screen and its interstitial (closed after 1 s) are over well within 15 s.
    const std::vector<std::string> page = {ADDON_APP_BINARY,  DemoDir, "--data-dir", data,
                                           "--ad-auto-close", "1"};
    std::vector<std::string> pageScale1 = page;
    pageScale1.insert(pageScale1.end(), {"--scale", "1"});
    PrintIdle("add-on page, default scale", IdleShare(page, 15, seconds));
    PrintIdle("add-on page, scale 1", IdleShare(pageScale1, 15, seconds));
    const std::string fresh = (tmp / "window_bench_fresh").string();
    std::filesystem::remove_all(fresh);
    PrintIdle("consent page, default scale",
              IdleShare({ADDON_APP_BINARY, DemoDir, "--data-dir", fresh}, 5, seconds));
    std::filesystem::remove_all(fresh);
    std::filesystem::remove_all(data);
    std::filesystem::remove(script);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Window frames of the demo with its animations, each frame put in the class of what moved in it.
void Animating(double scale) {
    App::Options options;
    options.sceneDir = DemoDir;
    options.headless = true;  // sound into SDL's dummy driver
    options.progressBar = false;
    options.adAutoClose = 1;
    options.dataDir = (std::filesystem::temp_directory_path() / "window_bench_animating").string();
    std::filesystem::remove_all(options.dataDir);
    std::map<std::string, std::vector<double>> cpu;
    {
        App::AppRun run(options);
        App::AppPlatform& platform = run.Platform();
        Engine::Scene* const scene = &run.Scene();
        Window::WindowSettings settings;
        settings.phoneWidth = options.phoneWidth;
        settings.phoneHeight = options.phoneHeight;
        settings.scale = scale;
        Window::WindowApp window(settings);
        window.ShowTestAds(platform.Ads());
        const std::vector<std::pair<std::string, std::string>> movers = {
            {"page slide", "Canvas/SafeArea/AddonPage"},
            {"carousel glide", "Canvas/SafeArea/AddonPage/Scroll/Content/Gallery/Carousel/Content"},
            {"side menu", "Canvas/SafeArea/SideMenu"},
        };
        auto position = [&](const std::string& path) -> std::optional<Engine::Vector2> {
            const Engine::GameObject* go = scene->Find(path);
            if (!go || !go->ActiveInHierarchy()) return std::nullopt;
            return go->Transform().anchoredPosition;
        };
        std::map<std::string, bool> seen;  // the kinds whose first frame has been taken
        bool first = true;
        // Frames at the window's pace: the test-mode ads keep wall-clock time.
        auto due = Clock::now();
        auto step = [&](double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                due += std::chrono::microseconds(16667);
                std::this_thread::sleep_until(due);
                std::vector<std::optional<Engine::Vector2>> before;
                for (const auto& m : movers) before.push_back(position(m.second));
                const double begin = ThreadCpuMs();
                window.Step(*scene, platform.Toasts(), 1.0f / 60,
                            [&](double now) { platform.SetNow(now); });
                const double ms = ThreadCpuMs() - begin;
                std::string moved = "still";
                for (std::size_t k = 0; k < movers.size(); ++k) {
                    const std::optional<Engine::Vector2> after = position(movers[k].second);
                    if (before[k] && after && *after != *before[k]) moved = movers[k].first;
                }
                if (first) {
                    moved = "first frame";
                    first = false;
                } else if (moved != "still" && !seen[moved]) {
                    seen[moved] = true;
                    moved = "first of " + moved;
                }
                cpu[moved].push_back(ms);
            }
        };
        auto tap = [&](const std::string& path) {
            if (Engine::GameObject* go = scene->Find(path)) {
                const Engine::Vector2 at = go->Transform().WorldRect().Center();
                scene->GetInput().PointerDown(at);
                scene->GetInput().PointerUp(at);
            } else {
                std::fprintf(stderr, "window_bench: the demo has no %s\n", path.c_str());
            }
        };
        step(1);
        tap("Canvas/SafeArea/ConsentPage/ContinueButton");
        step(11);
        tap("Canvas/SafeArea/AddonPage/Scroll/Content/Gallery/Next");
        step(1.5);
        tap("Canvas/SafeArea/AddonPage/Header/MenuButton");
        step(1.5);
        tap("Canvas/SafeArea/SideMenu/CloseButton");
        step(1.5);
    }
    std::filesystem::remove_all(options.dataDir);
    std::printf("animating window frames, scale %s: main-thread CPU per frame\n",
                scale > 0 ? std::to_string(scale).substr(0, 4).c_str() : "default");
    double longest = 0;
    for (const char* name :
         {"first frame", "first of page slide", "page slide", "first of carousel glide",
          "carousel glide", "first of side menu", "side menu", "still"}) {
        const std::vector<double>& ms = cpu[name];
        if (ms.empty()) {
            std::printf("  %-24s (no frame)\n", name);
            continue;
        }
        const double most = *std::max_element(ms.begin(), ms.end());
        longest = std::max(longest, most);
        if (ms.size() == 1) {
            std::printf("  %-24s        %6.2f ms\n", name, ms[0]);
            continue;
        }
        std::printf("  %-24s median %6.2f ms   longest %6.2f ms   (%zu frames)\n", name, Median(ms),
                    most, ms.size());
    }
    std::printf("  %-24s        %6.2f ms\n", "longest of all", longest);
}

void Frame() {
    App::Options options;
    options.sceneDir = DemoDir;
    options.headless = true;  // sound into SDL's dummy driver; no window
    options.progressBar = false;
    options.dataDir = (std::filesystem::temp_directory_path() / "window_bench_frame").string();
    std::filesystem::remove_all(options.dataDir);
    {
        App::AppRun run(options);
        Engine::Scene* const scene = &run.Scene();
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
        Window::SceneRenderer renderer;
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
        // A still frame in parts: the scene's logic frame, and the comparison that finds nothing to
        // draw.
        std::vector<double> logic, compare;
        Window::SceneRenderer changes;
        changes.DrawChanges(*scene, cr, 1080, 2340);
        for (int i = 0; i < 300; ++i) {
            double begin = ThreadCpuMs();
            scene->Frame(1.0f / 60);
            logic.push_back(ThreadCpuMs() - begin);
            begin = ThreadCpuMs();
            changes.DrawChanges(*scene, cr, 1080, 2340);
            compare.push_back(ThreadCpuMs() - begin);
        }
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        std::printf(
            "one frame of the add-on page at 1080 x 2340: median %.2f ms, mean %.2f ms (60 "
            "draws)\n",
            Median(ms),
            std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size()));
        std::printf(
            "a still frame of it: logic %.3f ms, finding nothing changed %.3f ms (medians of 300, "
            "thread CPU)\n",
            Median(logic), Median(compare));
    }
    std::filesystem::remove_all(options.dataDir);
}

void Binary() {
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / "window_bench_addon-app";
    std::filesystem::copy_file(ADDON_APP_BINARY, copy,
                               std::filesystem::copy_options::overwrite_existing);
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
    if (argc > 1 && std::string(argv[1]) == "--bare-window")
        return BareWindow(argc > 2, argc > 3 ? std::atof(argv[3]) : 0);
    DemoDir = CopyDemo();
    int runs = 5;
    double idleSeconds = 30;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--idle-seconds" && i + 1 < argc)
            idleSeconds = std::max(1.0, std::atof(argv[++i]));
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    // WINDOW_BENCH_ONLY=startup|idle|animating|frame runs one section, while working on it.
    const char* only = std::getenv("WINDOW_BENCH_ONLY");
    auto run = [only](const char* section) { return !only || std::string(only) == section; };
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    if (run("startup")) StartUp(runs, self);
    if (run("idle")) Idle(idleSeconds, self);
    if (run("animating")) Animating(0);
    if (run("animating")) Animating(1);
    if (run("frame")) Frame();
    if (!only) Binary();
    std::filesystem::remove_all(DemoDir);
    return 0;
}

#pragma once
// An X display of its own for a test (an Xvfb server, started without a shell), for the window app
// run as a user runs it where the machine has no screen. The server picks a free display number
// and says it once it takes connections; it stops with the object.
//
//   VirtualDisplay display(dir.Path() / "display");
//   AppProcess app({scene, "--quit-after", "1"}, dir.Path(), {}, display.Environment());
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "support/AppProcess.h"

namespace TestSupport {

class VirtualDisplay {
public:
    // Starts the server with one screen of the given size, its output in `outputDir` (made when
    // missing), and waits until it takes connections; throws when it cannot start or does not
    // come up.
    explicit VirtualDisplay(const std::filesystem::path& outputDir,
                            const std::string& screen = "1280x1024x24");
    ~VirtualDisplay();  // stops the server
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The display's name, as DISPLAY takes it (":3").
    const std::string& Name() const { return _name; }
    // What a program drawing on it needs: DISPLAY, and SDL's software renderer (the display has no
    // GPU: SDL draws instead of Mesa's software GL driver, whose threads ThreadSanitizer cannot
    // see; the pixels are the same). LeakSanitizer does not check the run: the display's drivers,
    // loaded and unloaded by SDL, leave allocations that no suppression can name (their modules
    // are gone at exit); the headless runs of the same binary check for leaks.
    std::map<std::string, std::string> Environment() const;

private:
    std::unique_ptr<AppProcess> _server;
    std::string _name;
};

}  // namespace TestSupport

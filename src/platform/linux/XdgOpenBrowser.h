#pragma once
// The system browser on the desktop: `xdg-open <url>` started with posix_spawnp, the address as
// the one argument after the program name. No shell is involved, so nothing in the address is
// interpreted, and only addresses that IsOpenableLinkAddress takes reach the program: xdg-open
// reads an argument that begins with "-" as an option and has no "--" to end them. The child is
// reaped by a detached thread. Each address handed over is logged ("Opening link: ADDRESS").
#include <sys/types.h>

#include <string>

#include "platform/IBrowser.h"
#include "platform/ILog.h"

namespace Platform {

class XdgOpenBrowser : public IBrowser {
public:
    // `program` is looked up in PATH unless it holds a '/'.
    explicit XdgOpenBrowser(ILog& log, std::string program = "xdg-open")
        : _log(log), _program(std::move(program)) {}

    void OpenUrl(const std::string& url) override;
    // Starts the program for the address and returns its process id, which the caller waits for;
    // throws std::invalid_argument for a refused address and std::runtime_error when the program
    // cannot be started.
    pid_t Launch(const std::string& url) const;

private:
    ILog& _log;
    std::string _program;
};

}  // namespace Platform

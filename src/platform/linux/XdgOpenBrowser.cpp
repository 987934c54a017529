/*
 * Hands a link to an external program: OpenUrl lets Launch check the address and spawn the child,
 * then logs it and returns without waiting for the program to exit.
 */
#include "platform/linux/XdgOpenBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "base/ErrnoText.h"
#include "platform/LinkAddress.h"

extern char** environ;

namespace Platform {

pid_t XdgOpenBrowser::Launch(const std::string& url) const {
    if (!IsOpenableLinkAddress(url)) {
        throw std::invalid_argument("'" + url + "' is no address the app opens");
    }
    // argv takes non-const char pointers, so both strings are copied into writable buffers, each
    // ended by its own null.
    std::vector<char> program(_program.begin(), _program.end());
    program.push_back('\0');
    std::vector<char> address(url.begin(), url.end());
    address.push_back('\0');
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not read.
    const int error = posix_spawnp(&pid, program.data(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        throw std::runtime_error("cannot start '" + _program + "': " + Base::ErrnoText(error));
    }
    return pid;
}

void XdgOpenBrowser::OpenUrl(const std::string& url) {
    try {
        const pid_t pid = Launch(url);
        _log.Info("Opening link: " + url);
        // Captures only the pid, by value, so the thread may outlive this object.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
    } catch (const std::exception& e) {
        _log.Error(std::string("Opening a link failed: ") + e.what());
    }
}

}  // namespace Platform

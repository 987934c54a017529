#pragma once
// A real nginx on 127.0.0.1 for the fault tests, started by the test with a config of its own in
// a temp directory (daemon off, no master process, logs, pid and temp paths inside it), on free
// ports. It serves the files of Www() and whatever locations the test adds, over plain HTTP and,
// when asked, over TLS with a fresh self-signed certificate that nobody trusts.
//
//   NginxServer nginx({.locations = "location /broken/ { return 500; }", .tls = true});
//   nginx.AddFile("pack.mcaddon", bytes);
//   nginx.Url("/pack.mcaddon"), nginx.TlsUrl("/pack.mcaddon")
//
// Kill() ends it with SIGKILL, as a crash of the server would, at once; the destructor ends it
// too. Started with posix_spawnp, without a shell. Throws std::runtime_error when nginx or
// openssl is missing or nginx does not come up (its error log is in the message).
#include <sys/types.h>

#include <string>

#include "support/TempDir.h"

namespace Reliability {

class NginxServer {
public:
    struct Config {
        // Extra directives inside the plain HTTP server block.
        std::string locations;
        // Also listen with TLS (same locations) on a second port.
        bool tls = false;
    };

    explicit NginxServer(Config config);
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // Writes a file under the served root (subdirectories are made).
    void AddFile(const std::string& path, const std::string& content) const;
    std::string Url(const std::string& path) const;
    std::string TlsUrl(const std::string& path) const;
    int Port() const { return _port; }
    pid_t Pid() const { return _pid; }
    // SIGKILL, and waits until the process is gone.
    void Kill();

private:
    void WaitUntilListening(int port);

    TestSupport::TempDir _dir;
    int _port = 0;
    int _tlsPort = 0;
    pid_t _pid = -1;
};

}  // namespace Reliability

#pragma once
// An HTTPS server on 127.0.0.1 for tests of certificate checks: `openssl s_server -WWW` serving
// the files of a temp directory with a fresh self-signed certificate for 127.0.0.1. Started with
// posix_spawnp (no shell) and ended, by its pid, in the destructor.
//
// Available() is false (with Problem() saying why) when the openssl program is missing or the
// server did not come up; tests then skip.
#include <sys/types.h>

#include <string>

#include "support/TempDir.h"

namespace TestSupport {

class TlsTestServer {
public:
    TlsTestServer();
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    bool Available() const { return _problem.empty(); }
    const std::string& Problem() const { return _problem; }
    // Serves `content` at /<name>.
    void AddFile(const std::string& name, const std::string& content);
    // "https://127.0.0.1:<port>/<name>"
    std::string Url(const std::string& name) const;
    // The PEM certificate that signs the server (itself).
    std::string CertificatePath() const;
    // A new folder holding that certificate under its subject hash, as `openssl rehash` names
    // it (the form of Android's certificate folders); throws std::runtime_error when it fails.
    std::string HashedCertificateFolder() const;

private:
    TempDir _dir;
    pid_t _pid = -1;
    int _port = 0;
    std::string _problem;
};

}  // namespace TestSupport

#include "support/TlsTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/Files.h"

extern char** environ;

namespace TestSupport {
namespace {

// Starts a program without waiting for it and returns its pid, or -1 if it could not be started.
// The argv pointers borrow the strings in `args`, which outlive the call. The caller has to reap
// the child with waitpid.
pid_t Spawn(const std::vector<std::string>& args, const std::string& dir) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child alone changes directory, so relative names such as key.pem resolve in `dir` while
    // the test process stays where it is.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Binding with port 0, left by the zeroed address, makes the kernel choose an unused port, and
// getsockname reads it back. The socket is closed so that the server can bind the number.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

TlsTestServer::TlsTestServer() {
    const std::string dir = _dir.Str();
    const pid_t keygen =
        Spawn({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
               "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "key.pem", "-out", "cert.pem",
               "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
              dir);
    int status = 0;
    // The pid is tested first because waitpid(-1) would wait for any child of the test process.
    if (keygen < 0 || ::waitpid(keygen, &status, 0) != keygen || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        _problem = "cannot make a certificate with the openssl program";
        return;
    }
    _port = FreePort();
    _pid = Spawn({"openssl", "s_server", "-quiet", "-WWW", "-accept",
                  "127.0.0.1:" + std::to_string(_port), "-cert", "cert.pem", "-key", "key.pem"},
                 dir);
    if (_pid < 0) {
        _problem = "cannot start openssl s_server";
        return;
    }
    // Poll until it listens (generous deadline; it usually takes a few milliseconds).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Accepts(_port)) {
        // A server that exits early, say because it could not bind, ends the wait without using up
        // the deadline.
        if (std::chrono::steady_clock::now() > deadline ||
            ::waitpid(_pid, &status, WNOHANG) == _pid) {
            _problem = "openssl s_server did not come up on port " + std::to_string(_port);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TlsTestServer::~TlsTestServer() {
    // _pid is still -1 if no server was started, and kill(-1) would signal every process the user
    // may signal. Members are destroyed after this body, so the server is gone before its
    // directory.
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
}

void TlsTestServer::AddFile(const std::string& name, const std::string& content) {
    WriteFile(_dir.Str() + "/" + name, content);
}

std::string TlsTestServer::Url(const std::string& name) const {
    return "https://127.0.0.1:" + std::to_string(_port) + "/" + name;
}

std::string TlsTestServer::CertificatePath() const { return _dir.Str() + "/cert.pem"; }

std::string TlsTestServer::HashedCertificateFolder() const {
    const std::string folder = _dir.Str() + "/cacerts";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(CertificatePath(), folder + "/server.pem",
                               std::filesystem::copy_options::overwrite_existing);
    const pid_t rehash = Spawn({"openssl", "rehash", folder}, _dir.Str());
    int status = 0;
    if (rehash < 0 || ::waitpid(rehash, &status, 0) != rehash || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error("openssl rehash " + folder + " failed");
    return folder;
}

}  // namespace TestSupport

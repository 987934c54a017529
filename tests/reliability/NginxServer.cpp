/*
 * Starts a private nginx for a test and ends it again. The constructor lays out a directory tree,
 * has openssl make a certificate if TLS is wanted, then writes a config and spawns nginx on newly
 * picked ports until one attempt accepts connections. _pid ties the methods together: it is the
 * child still to be reaped, or -1 when there is none, and both the startup wait and Kill keep it
 * so. Files can be added once the constructor has made the served root.
 */
#include "reliability/NginxServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace Reliability {
namespace {

namespace fs = std::filesystem;

// A port that was free a moment ago (the kernel picks it; nginx binds it right after).
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed address leaves the port at 0, which asks the kernel to choose one; getsockname
    // then reads the choice back.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("no free port on 127.0.0.1");
    }
    ::close(fd);
    return ntohs(addr.sin_port);
}

// A completed connect is the sign that something listens on the port. No request is sent, and the
// connection is closed at once.
bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

// The argv entries point into the strings of args, which outlive the spawn call. Output is
// appended, so the messages of earlier nginx attempts stay in the log for the final error.
pid_t Spawn(const std::vector<std::string>& args, const std::string& output) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    // File actions run in the order added: stdout must already be the log file when stderr is made
    // a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno.
    if (rc != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so EINTR means wait again.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::string UserAndGroup() {
    const passwd* user = ::getpwuid(::geteuid());
    const group* grp = ::getgrgid(::getegid());
    if (!user || !grp) throw std::runtime_error("no name for the current user or group");
    return std::string(user->pw_name) + " " + grp->gr_name;
}

// A file that cannot be opened gives an empty string, so building an error message does not fail
// over a missing log.
std::string Slurp(const fs::path& path) {
    std::ostringstream out;
    out << std::ifstream(path).rdbuf();
    return out.str();
}

}  // namespace

NginxServer::NginxServer(Config config) {
    const fs::path dir = _dir.Path();
    fs::create_directories(dir / "www");
    fs::create_directories(dir / "logs");
    fs::create_directories(dir / "tmp");
    // Made once, before the attempts, because the certificate names the address and not the port;
    // every attempt can use the same files.
    if (config.tls) {
        const pid_t openssl =
            Spawn({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                   "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", (dir / "key.pem").string(),
                   "-out", (dir / "cert.pem").string()},
                  (dir / "logs/openssl.log").string());
        const int status = WaitFor(openssl);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("openssl could not make a certificate: " +
                                     Slurp(dir / "logs/openssl.log"));
    }
    // A port taken between FreePort and nginx's bind makes nginx fail; try a few.
    for (int attempt = 0; attempt < 5; ++attempt) {
        _port = FreePort();
        _tlsPort = config.tls ? FreePort() : 0;
        const std::string tmp = (dir / "tmp").string();
        std::ofstream conf(dir / "nginx.conf", std::ios::trunc);
        // nginx running as root hands its temp paths to "nobody" unless told otherwise; inside a
        // user namespace (the full-disk tests under ThreadSanitizer) that user does not exist.
        conf << "user " << UserAndGroup() << ";\n"
             << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
             << "error_log " << (dir / "logs/error.log").string() << " info;\n"
             << "pid " << (dir / "nginx.pid").string() << ";\n"
             << "events { worker_connections 64; }\n"
             << "http {\n  access_log off;\n  sendfile on;\n  default_type "
                "application/octet-stream;\n"
             << "  client_body_temp_path " << tmp << "/body;\n  proxy_temp_path " << tmp
             << "/proxy;\n"
             << "  fastcgi_temp_path " << tmp << "/fastcgi;\n  uwsgi_temp_path " << tmp
             << "/uwsgi;\n"
             << "  scgi_temp_path " << tmp << "/scgi;\n"
             << "  server {\n    listen 127.0.0.1:" << _port << ";\n";
        // A second listen in the same server block, so both ports share the root and the
        // locations.
        if (config.tls) {
            conf << "    listen 127.0.0.1:" << _tlsPort << " ssl;\n"
                 << "    ssl_certificate " << (dir / "cert.pem").string() << ";\n"
                 << "    ssl_certificate_key " << (dir / "key.pem").string() << ";\n";
        }
        conf << "    root " << (dir / "www").string() << ";\n"
             << "    " << config.locations << "\n  }\n}\n";
        // Closing flushes the config to the file before nginx is started to read it.
        conf.close();
        _pid = Spawn({"nginx", "-p", dir.string(), "-c", (dir / "nginx.conf").string()},
                     (dir / "logs/stderr.log").string());
        // Only a failed startup wait leads to another attempt; an error from Spawn leaves the
        // constructor at once. Kill clears an nginx that runs but does not listen, and does
        // nothing if the wait has already reaped it.
        try {
            WaitUntilListening(_port);
            if (config.tls) WaitUntilListening(_tlsPort);
            return;
        } catch (const std::exception&) {
            Kill();
        }
    }
    throw std::runtime_error("nginx did not come up: " + Slurp(dir / "logs/stderr.log") +
                             Slurp(dir / "logs/error.log"));
}

NginxServer::~NginxServer() { Kill(); }

void NginxServer::WaitUntilListening(int port) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Accepts(port)) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while nginx still runs. Getting the pid back means the
        // child is reaped, so _pid is reset to keep Kill from signalling a number the system may
        // reuse.
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            throw std::runtime_error("nginx ended at start");
        }
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("nginx is not listening");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void NginxServer::Kill() {
    // Makes a second call harmless, such as the destructor after a test's own Kill. It also
    // matters because kill with pid -1 would signal every process the user may signal.
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    // Reaping leaves no zombie, and the process is gone by the time Kill returns.
    WaitFor(_pid);
    _pid = -1;
}

void NginxServer::AddFile(const std::string& path, const std::string& content) const {
    // The path must be relative: "sub/a.bin" lands under www, but with "/a.bin" the / operator
    // would drop the served root and yield "/a.bin" itself.
    const fs::path file = _dir.Path() / "www" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

std::string NginxServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

// Meaningful only with Config::tls set; otherwise the port in the result is 0.
std::string NginxServer::TlsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_tlsPort) + path;
}

}  // namespace Reliability

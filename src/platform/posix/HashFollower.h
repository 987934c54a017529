#pragma once
// SHA-256 of a file being written, taken on a thread of its own that reads the bytes back (from the
// page cache) just behind the writer, so that hashing runs beside the transfer instead of after
// each write. Memory stays at one read buffer whatever the file's size.
//
//   HashFollower hash(fd);      // hashes from byte 0
//   hash.Advance(written);      // after each write: bytes 0..written are in the file
//   hash.Finish(written);       // waits until all is hashed; the hex digest
// Restart() starts over from byte 0 (the file was truncated). Thread-safe between the writer and
// its own thread; one writer.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Platform {

class Sha256;

class HashFollower {
public:
    explicit HashFollower(int fd);
    ~HashFollower();
    HashFollower(const HashFollower&) = delete;
    HashFollower& operator=(const HashFollower&) = delete;

    void Advance(std::uint64_t written);
    // The digest of bytes 0..size; empty when the file could not be read back.
    std::string Finish(std::uint64_t size);
    void Restart();

private:
    void Run();
    void Start();
    void Stop();

    const int _fd;
    std::unique_ptr<Sha256> _hash;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::uint64_t _available = 0;
    std::uint64_t _hashed = 0;
    bool _stop = false;
    bool _failed = false;
};

}  // namespace Platform

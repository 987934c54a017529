/*
 * Hashes a file on a worker thread while another thread is still writing it. The writer publishes
 * in _available how far the file reaches; the worker reads up to there and publishes _hashed. Both
 * counters and the two flags are shared under _mutex, and _changed signals a change to either
 * side.
 */
#include "platform/posix/HashFollower.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/posix/Sha256.h"

namespace Platform {

HashFollower::HashFollower(int fd) : _fd(fd), _hash(std::make_unique<Sha256>()) { Start(); }

HashFollower::~HashFollower() { Stop(); }

void HashFollower::Start() {
    _stop = false;
    _thread = std::thread([this] { Run(); });
}

void HashFollower::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void HashFollower::Advance(std::uint64_t written) {
    {
        std::lock_guard lock(_mutex);
        _available = written;
    }
    _changed.notify_all();
}

std::string HashFollower::Finish(std::uint64_t size) {
    Advance(size);
    std::unique_lock lock(_mutex);
    // Failure ends the wait too: the worker has returned by then and _hashed would not move again.
    _changed.wait(lock, [&] { return _hashed >= size || _failed; });
    if (_failed) return {};
    return _hash->HexDigest();
}

void HashFollower::Restart() {
    // Joining first leaves no other thread on the hash, so it can be reset without the lock.
    Stop();
    _hash->Reset();
    _available = _hashed = 0;
    _failed = false;
    Start();
}

void HashFollower::Run() {
    std::vector<char> buffer(1 << 20);
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [&] { return _stop || _hashed < _available; });
        if (_stop) return;
        const std::uint64_t from = _hashed;
        // With 2,500,000 bytes available at the start, the reads ask for 1,048,576, 1,048,576 and
        // 402,848 bytes.
        const std::uint64_t want = std::min<std::uint64_t>(buffer.size(), _available - from);
        lock.unlock();
        // Runs unlocked so that Advance need not wait for the disk; pread leaves the descriptor's
        // file position alone.
        const ssize_t n = ::pread(_fd, buffer.data(), want, static_cast<off_t>(from));
        if (n > 0) _hash->Update(buffer.data(), static_cast<std::size_t>(n));
        lock.lock();
        // Zero means the file ends before the announced count, which fails like a read error.
        if (n <= 0) {
            _failed = true;
            _changed.notify_all();
            return;
        }
        _hashed = from + static_cast<std::uint64_t>(n);
        _changed.notify_all();
    }
}

}  // namespace Platform

#pragma once
// SHA-256 fed piece by piece (OpenSSL's EVP digest), for hashing a body as it arrives.
#include <cstddef>
#include <memory>
#include <string>

namespace Platform {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(const void* data, std::size_t size);
    // The digest of everything fed since the start or the last Reset, as 64 lower-case hex digits.
    std::string HexDigest() const;
    void Reset();

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

}  // namespace Platform

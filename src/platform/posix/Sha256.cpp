/*
 * Computes a SHA-256 over data handed in by pieces, keeping the running state in one OpenSSL
 * context that the object owns for its whole life. Reset starts the digest, Update extends it, and
 * HexDigest reads it without ending it; an OpenSSL call that fails becomes a std::runtime_error.
 */
#include "platform/posix/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Platform {

struct Sha256::Context {
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(md); }
};

Sha256::Sha256() : _context(std::make_unique<Context>()) {
    if (!_context->md) throw std::runtime_error("cannot create a SHA-256 context");
    Reset();
}

Sha256::~Sha256() = default;

void Sha256::Reset() {
    if (EVP_DigestInit_ex(_context->md, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("cannot start a SHA-256 digest");
}

void Sha256::Update(const void* data, std::size_t size) {
    if (EVP_DigestUpdate(_context->md, data, size) != 1)
        throw std::runtime_error("SHA-256 update failed");
}

std::string Sha256::HexDigest() const {
    // A copy finishes, so that the running digest can go on.
    EVP_MD_CTX* copy = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const bool ok = copy && EVP_MD_CTX_copy_ex(copy, _context->md) == 1 &&
                    EVP_DigestFinal_ex(copy, digest, &length) == 1;
    // Freed before the check, so that the throw leaks nothing; a null copy is accepted.
    EVP_MD_CTX_free(copy);
    if (!ok) throw std::runtime_error("SHA-256 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x0a gives "0a", keeping its leading zero.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

}  // namespace Platform

/*
 * Builds and splits path strings purely as text, without touching the disk.
 */
#include "platform/IFileSystem.h"

namespace Platform {

std::string IFileSystem::Combine(const std::string& a, const std::string& b) {
    if (b.empty()) return a;
    if (a.empty() || b.front() == '/') return b;
    const char last = a.back();
    // A trailing backslash also counts as a separator, so "a\" and "b" give "a\b".
    if (last == '/' || last == '\\') return a + b;
    return a + "/" + b;
}

std::string IFileSystem::GetFileName(const std::string& path) {
    const auto pos = path.find_last_of("/\\");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

}  // namespace Platform

/*
 * Creates a uniquely named directory and deletes it on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace TestSupport {

TempDir::TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "addon-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable, terminated copy.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot create a temp dir");
    _path = buf.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    // Restores owner rights a test may have removed, which would block deletion. Errors go to ec,
    // so the destructor doesn't throw.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(_path, ec);
}

}  // namespace TestSupport

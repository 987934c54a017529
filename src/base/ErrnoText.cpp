/*
 * Turns an errno value into message text or an access-refused answer.
 */
#include "base/ErrnoText.h"

#include <cerrno>
#include <cstring>

namespace Base {

std::string ErrnoText(int error) { return std::strerror(error); }

bool IsAccessDenied(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace Base

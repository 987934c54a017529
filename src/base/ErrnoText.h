#pragma once
// What a failed system call's errno says, in the two ways callers use it: the C library's text,
// which the messages of failures end in ("Cannot open the log file x: Permission denied"), and
// whether it is a refusal of access rather than a failure of the operation.
#include <string>

namespace Base {

// The C library's text for an errno value ("No space left on device"; "Unknown error 1234" for a
// value it does not know).
std::string ErrnoText(int error);

// Whether an errno value says the process may not read or write where it tried to: EACCES, EPERM
// and EROFS. Every other value (ENOSPC, EIO, ENOENT, ...) is a failure of the operation itself.
bool IsAccessDenied(int error);

}  // namespace Base

#pragma once
// Error kinds that platform services raise and that callers tell apart.
#include <exception>
#include <stdexcept>
#include <string>

namespace Platform {

// Reading or writing a file failed: the disk is full, the device broke off, the path is bad.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The process may not read or write where it tried to (EACCES, EPERM, EROFS).
class UnauthorizedAccessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings store file exists but is not a settings store we can read.
class CorruptStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An asset (an image, a sound) could not be loaded: the file is missing or not of a known kind.
// The message names the file and the reason.
class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by the Java bridge when a class, method or field cannot be found, or a Java call threw.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed file or system operation as the error it raises: "<what>: <errno's text>", as an
// UnauthorizedAccessError when errno refuses access (Base::IsAccessDenied), an IoError otherwise.
// ErrnoFailure holds it for a thread that hands it on (a transfer's state); ThrowErrnoFailure
// raises it.
std::exception_ptr ErrnoFailure(int error, const std::string& what);
[[noreturn]] void ThrowErrnoFailure(int error, const std::string& what);

// Readable name of the dynamic type of an exception, for logs and error reports.
std::string ExceptionTypeName(const std::exception& e);

// "<type>: <message>": what the app reports in place of a stack trace, which C++ exceptions lack.
std::string ExceptionText(const std::exception& e);

}  // namespace Platform

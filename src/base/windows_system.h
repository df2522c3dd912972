#pragma once

// Shared by the Windows halves of the seam only; no public header includes it.

#include <QString>
#include <functional>
#include <string>

namespace vantrel {

// The path as Win32's wide calls take it, with backslashes.
std::wstring WidePath(const QString& path);

// The errno value that stands for a Win32 error code, so that both platforms
// report failures through one errno-based form.
int ErrnoFromWindowsError(unsigned long error);

// The errno value for the calling thread's last Win32 error.
int LastErrorAsErrno();

// Whether a Win32 error says that another program holds the file open (or
// has it half-way through a replace) rather than that the call can never work.
bool FileInUseError(unsigned long error);

// Runs attempt until it succeeds, fails for another reason than the file
// being in use, or kFileInUseWaitMs have passed (kAccessDeniedWaitMs while it
// is refused access, which lasts only for a file pending deletion); the last attempt's result,
// with its error left in GetLastError(). A reader that does not share
// deleting (Qt's own QFile does not) holds a replace of its file back, and a
// reader that comes during a replace finds the file in use; both last
// milliseconds.
inline constexpr int kFileInUseWaitMs = 2000;
inline constexpr int kAccessDeniedWaitMs = 200;
bool RetryWhileFileInUse(const std::function<bool()>& attempt);

}  // namespace vantrel

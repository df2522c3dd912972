#pragma once

// Shared by the Windows halves of the seam only; no public header includes it.

#include <QString>
#include <string>

namespace vantrel {

// The path as Win32's wide calls take it, with backslashes.
std::wstring WidePath(const QString& path);

// The errno value that stands for a Win32 error code, so that both platforms
// report failures through one errno-based form.
int ErrnoFromWindowsError(unsigned long error);

// The errno value for the calling thread's last Win32 error.
int LastErrorAsErrno();

}  // namespace vantrel

#pragma once

#include <QString>
#include <vector>

namespace vantrel {

// A file that could not be written or moved, and the system's reason.
struct FileFailure {
    QString path;
    QString reason;
};

// The system's text for an errno value ("No space left on device").
QString SystemErrorText(int error);

// The one message form for a file that could not be written: the file and why.
QString FileFailureMessage(const FileFailure& failure);

// One message for many files that failed in one operation: the first in full
// and how many there were.
QString FileFailuresMessage(const std::vector<FileFailure>& failures);

}  // namespace vantrel

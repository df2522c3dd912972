#pragma once

#include <QString>
#include <vector>

namespace vantrel {

// A file that could not be written or moved, and the system's reason.
struct FileFailure {
    QString path;
    QString reason;
};

// The words of the failure messages in the interface language: the caller
// reads them from the window, so these messages follow the language too.
struct FileFailureTexts {
    // "%1" is the file, "%2" the reason.
    QString oneFile;
    // "%1" is how many files failed; it follows the first one's message.
    QString fileCount;
};

// The system's text for an errno value ("No space left on device").
QString SystemErrorText(int error);

// The one message form for a file that could not be written: the file and why.
QString FileFailureMessage(const FileFailure& failure, const FileFailureTexts& texts);

// One message for many files that failed in one operation: the first in full
// and how many there were.
QString FileFailuresMessage(const std::vector<FileFailure>& failures, const FileFailureTexts& texts);

}  // namespace vantrel

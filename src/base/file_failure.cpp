#include "base/file_failure.h"

#include <QDir>
#include <cstring>

namespace vantrel {

QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString FileFailureMessage(const FileFailure& failure, const FileFailureTexts& texts) {
    return texts.oneFile.arg(QDir::toNativeSeparators(failure.path), failure.reason);
}

QString FileFailuresMessage(const std::vector<FileFailure>& failures, const FileFailureTexts& texts) {
    if (failures.empty()) return QString();
    QString message = FileFailureMessage(failures.front(), texts);
    // Texts read from tanks.ini lose their leading spaces: the space is put here.
    if (failures.size() > 1) message += u' ' + texts.fileCount.arg(failures.size());
    return message;
}

}  // namespace vantrel

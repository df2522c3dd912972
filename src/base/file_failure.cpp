#include "base/file_failure.h"

#include <QDir>
#include <cstring>

namespace vantrel {

QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString FileFailureMessage(const FileFailure& failure) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(failure.path), failure.reason);
}

QString FileFailuresMessage(const std::vector<FileFailure>& failures) {
    if (failures.empty()) return QString();
    QString message = FileFailureMessage(failures.front());
    if (failures.size() > 1) message += QStringLiteral(" (%1 files in all)").arg(failures.size());
    return message;
}

}  // namespace vantrel

/*
 * Turns the program's arguments into clean absolute paths in their given order, without checking
 * that the files exist.
 */
#include "app/command_line.h"

#include <QDir>
#include <QUrl>

#include "base/native_files.h"

namespace vantrel {

QStringList ReplayArguments(const QStringList& arguments, const QString& workingDir) {
    QStringList paths;
    const QDir base(workingDir);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty()) continue;
        const QUrl url(argument);
        const QString path = url.isLocalFile() ? PathFromFileUrl(url) : argument;
        // From /home/u/b, the argument ../a becomes /home/u/a; an absolute path ignores the base.
        paths.append(QDir::cleanPath(base.absoluteFilePath(path)));
    }
    return paths;
}

}  // namespace vantrel

#include "app/bundled_fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace vantrel {

void LoadBundledFonts(const QString& programDir) {
    const QDir fonts(QDir(programDir).filePath(QStringLiteral("fonts")));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

}  // namespace vantrel

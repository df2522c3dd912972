/*
 * Registers each .ttf file of the folder with Qt, and switches the application font only if one of
 * those files really supplied the window's family.
 */
#include "app/bundled_fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include "app/window_font.h"

namespace vantrel {

void LoadBundledFonts(const QString& programDir) {
    const QDir fonts(QDir(programDir).filePath(QStringLiteral("fonts")));
    bool windowFace = false;
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        // addApplicationFont gives -1 for a file it cannot load, which is then passed over.
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(kWindowFontFamily)))
            windowFace = true;
    }
    if (!windowFace) return;
    // Starting from the current font keeps its size and weight; only the family changes.
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(kWindowFontFamily));
    QApplication::setFont(font);
}

}  // namespace vantrel

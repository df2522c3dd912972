/*
 * Keeps at most one Qt translator installed; the old one goes first, so a failed load leaves none.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vantrel {

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() = default;

bool QtTranslations::apply(const QString& language) {
    // Destroying a translator takes it out of the application.
    translator_.reset();
    auto translator = std::make_unique<QTranslator>();
    if (language.isEmpty() || !translator->load(QStringLiteral("qtbase_") + language,
                                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The application takes no ownership: translator_ has to keep the object alive for as long as
    // its texts are used.
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}

}  // namespace vantrel

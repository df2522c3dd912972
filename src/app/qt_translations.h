#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace vantrel {

// Qt's own texts (message box buttons, the file dialog) in the interface
// language, from the translations Qt is installed with. Replaces the
// previous language's; a language Qt has none for leaves Qt's English.
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    // True when Qt's texts of language were found and are in use.
    bool apply(const QString& language);

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace vantrel

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vantrel {

class IniStore;

// Which sections of tanks.ini an encyclopedia answer may write tank names
// into: nation sections only. A nation is lower-case ASCII letters and digits
// and never the settings section, a language code of `Languages`, or a
// section that holds interface texts, so an answer cannot rewrite settings
// or captions.
class NationSections {
public:
    // Reads the language codes and the sections from the store as it is now.
    explicit NationSections(const IniStore& store);
    bool accepts(const QString& nation);

private:
    const IniStore& store_;
    QStringList languages_;
    QHash<QString, bool> holdsTexts_;  // per section, looked up once
};

}  // namespace vantrel

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::probe {

// The probe's call: options, then the command and its arguments.
struct ProbeOptions {
    QString programDir;                 // --program-dir (default: the probe's folder)
    std::optional<QString> lang;        // --lang CODE
    std::optional<QString> switchLang;  // --switch-lang CODE (series, html, xlsx)
    std::optional<QChar> decimal;       // --decimal SEP
    bool additional = false;            // --additional
    bool group = false;                 // --group
    bool toBegin = false;               // --to-begin
    std::optional<QString> filter;      // --filter TEXT (catalogue and stats only)
    std::optional<QString> by;          // --by tank|map|type|day|players (stats only)
    QString command;
    QStringList arguments;
};

// Nothing, with a reason in error, for a call that is off (unknown option,
// missing option value, no command).
std::optional<ProbeOptions> parseOptions(const QStringList& arguments, const QString& defaultProgramDir,
                                         QString& error);

}  // namespace vantrel::probe

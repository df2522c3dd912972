/*
 * Reads the arguments once from left to right, with one index shared by the loop and the helper
 * that fetches option values. Options must come before the command: the first argument without a
 * leading "--" ends the loop and becomes the command, and the rest is handed on unread. The first
 * fault ends the parse with a reason in error. A repeated option keeps its last value.
 */
#include "probe_options.h"

namespace vantrel::probe {

std::optional<ProbeOptions> parseOptions(const QStringList& arguments, const QString& defaultProgramDir,
                                         QString& error) {
    ProbeOptions options;
    options.programDir = defaultProgramDir;
    qsizetype i = 0;
    // Moves the shared index onto the value, so the loop's own step then passes it. The next
    // argument is taken whatever it looks like: "--lang --group" sets the language to "--group".
    auto value = [&](const QString& option) -> std::optional<QString> {
        if (i + 1 >= arguments.size()) {
            error = QStringLiteral("missing value of %1").arg(option);
            return std::nullopt;
        }
        return arguments[++i];
    };
    for (; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // For "--group series a --lang" the loop stops at "series", and "--lang" becomes a plain
        // argument of the command.
        if (!a.startsWith(QStringLiteral("--"))) break;
        if (a == QStringLiteral("--program-dir")) {
            const auto v = value(a);
            if (!v) return std::nullopt;
            options.programDir = *v;
        } else if (a == QStringLiteral("--lang")) {
            const auto v = value(a);
            if (!v) return std::nullopt;
            options.lang = *v;
        } else if (a == QStringLiteral("--switch-lang")) {
            const auto v = value(a);
            if (!v) return std::nullopt;
            options.switchLang = *v;
        } else if (a == QStringLiteral("--decimal")) {
            const auto v = value(a);
            if (!v) return std::nullopt;
            // The size counts UTF-16 units, so an empty value is refused, and so is a character
            // that needs a surrogate pair.
            if (v->size() != 1) {
                error = QStringLiteral("--decimal takes one character");
                return std::nullopt;
            }
            options.decimal = v->at(0);
        } else if (a == QStringLiteral("--filter")) {
            const auto v = value(a);
            if (!v) return std::nullopt;
            options.filter = *v;
        } else if (a == QStringLiteral("--by")) {
            const auto v = value(a);
            if (!v) return std::nullopt;
            options.by = *v;
        } else if (a == QStringLiteral("--additional")) {
            options.additional = true;
        } else if (a == QStringLiteral("--group")) {
            options.group = true;
        } else if (a == QStringLiteral("--to-begin")) {
            options.toBegin = true;
        } else {
            error = QStringLiteral("unknown option %1").arg(a);
            return std::nullopt;
        }
    }
    // Reached with an empty list or with options alone; it also guards the indexing below.
    if (i >= arguments.size()) {
        error = QStringLiteral("no command");
        return std::nullopt;
    }
    options.command = arguments[i];
    options.arguments = arguments.mid(i + 1);
    return options;
}

}  // namespace vantrel::probe

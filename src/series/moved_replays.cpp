/*
 * Counts moved files per subfolder in a plain list, searched from the start, so that the status
 * text keeps the order of first use.
 */
#include "series/moved_replays.h"

#include <QStringList>

namespace vantrel {

void MovedReplays::add(const QString& subfolder) {
    for (auto& [name, count] : counts_) {
        if (name == subfolder) {
            ++count;
            return;
        }
    }
    // Reached only for a name not yet listed.
    counts_.append({subfolder, 1});
}

QString MovedReplays::statusText(const QString& word) const {
    QStringList parts;
    for (const auto& [name, count] : counts_)
        parts.append(word + u' ' + name + QStringLiteral(": ") + QString::number(count));
    return parts.join(QStringLiteral("; "));
}

}  // namespace vantrel

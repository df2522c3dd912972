/*
 * Counts the files an operation could not read and keeps only the first few names, so the closing
 * message stays short however many add() calls came before it.
 */
#include "model/unreadable_files.h"

#include <QFileInfo>

#include "model/desktop.h"
#include "model/window_state.h"
#include "model/control_names.h"

namespace vantrel {

namespace {
constexpr auto kHolder = ctl::Label_common_unreadable_files;
}

void UnreadableFiles::add(const QString& path) {
    ++count_;
    if (firstNames_.size() < kNamesShown) firstNames_.append(QFileInfo(path).fileName());
}

QString UnreadableFiles::message(const QString& word) const {
    if (count_ == 0) return QString();
    QString text = word + u' ' + QString::number(count_);
    for (const QString& name : firstNames_) text += u'\n' + name;
    // With seven files, five names are listed and the ellipsis follows; with exactly five, none
    // follows.
    if (count_ > firstNames_.size()) text += QStringLiteral("\n…");
    return text;
}

void UnreadableFiles::report(const WindowState& window, Desktop& desktop) const {
    if (count_ > 0) desktop.showMessage(message(window.text(kHolder)), Desktop::Buttons::Ok);
}

}  // namespace vantrel

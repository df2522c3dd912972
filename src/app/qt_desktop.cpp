/*
 * Carries out what the program asks of the user and the operating system by way of Qt. The dialogs
 * block until answered, belong to owner_ when there is one, and turn Qt's empty path into an empty
 * optional, so a caller meets a cancelled dialog in one form. The folder dialogs start from the
 * replay folder held in the window state and fall back on the home folder. Nothing is kept between
 * calls except the window state and the owner.
 */
#include "app/qt_desktop.h"
#include "model/control_names.h"
#include "model/replay_dialog_filter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "base/native_trash.h"

namespace vantrel {

namespace {
// The game's usual replay folder on a machine with a D: drive.
const char* const kGameReplayFolder = "D:\\Games\\World_of_Tanks\\replays";
// Every message box's title: the program's name, not the executable's.
const char* const kMessageBoxTitle = "Vantrel";
}  // namespace

Desktop::Answer QtDesktop::showMessage(const QString& text, Buttons buttons) {
    // Ok alone is the starting value, so a kind of box without a test of its own below still gets
    // a button.
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == Buttons::OkCancel) shown = QMessageBox::Ok | QMessageBox::Cancel;
    if (buttons == Buttons::YesNo) shown = QMessageBox::Yes | QMessageBox::No;
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageBoxTitle), text, shown, owner_);
    // A window of its own inherits no font from its owner: it would show the
    // system's face, which under Wine has no Cyrillic.
    if (owner_) box.setFont(owner_->font());
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // A box closed without a button: the refusing answer of its kind.
    return buttons == Buttons::YesNo ? Answer::No : buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
}

void QtDesktop::tone(int, int) {
    // Qt has no tone generator; the system bell stands in for it.
    QApplication::beep();
}

QString QtDesktop::replayDialogFolder() const {
    // A D: drive wins over the folder set in the window. Qt writes drives as "D:/", hence the test
    // on the start of the path; where the only root is "/", the loop finds nothing and the
    // window's folder is tried.
    for (const QFileInfo& drive : QDir::drives())
        if (drive.absoluteFilePath().startsWith(QStringLiteral("D:"), Qt::CaseInsensitive))
            return QString::fromLatin1(kGameReplayFolder);
    const QString folder = window_.text(ctl::ed_AllReplaysFolder);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::homePath();
}

std::optional<QString> QtDesktop::chooseReplayFile() {
    const QString path =
        QFileDialog::getOpenFileName(owner_, QString(), replayDialogFolder(), ReplayDialogFilter(window_));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtDesktop::chooseFolder(const QString& prompt) {
    // An empty text or a folder that is gone fails isDir(), and the dialog then starts in the home
    // folder.
    const QString start = window_.text(ctl::ed_AllReplaysFolder);
    const QString folder =
        QFileDialog::getExistingDirectory(owner_, prompt, QFileInfo(start).isDir() ? start : QDir::homePath());
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

std::optional<QString> QtDesktop::chooseSaveFile(const QString& title, const QString& proposedPath,
                                                 const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(owner_, title, proposedPath, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

void QtDesktop::open(const QString& target) {
    // Files on disk are tested first, and a relative name is made absolute for the file URL. Other
    // text is read as an address, where fromUserInput supplies a missing scheme.
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                                               : QUrl::fromUserInput(target);
    QDesktopServices::openUrl(url);
}

bool QtDesktop::startProgram(const ProgramStart& start) {
    QProcess process;
    process.setProgram(start.program);
    process.setArguments(start.arguments);
    process.setWorkingDirectory(start.folder);
    // setProcessEnvironment replaces the whole environment, so the program's own is taken as the
    // base; without it the child would lose PATH and the rest. A variable of the same name is
    // overwritten.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : start.environment) {
        // Split at the first equals sign, so a value may hold more of them: "A=b=c" sets A to
        // "b=c".
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    // Detached, the child keeps running after this local QProcess is destroyed; false means it
    // could not be started.
    return process.startDetached();
}

QString QtDesktop::findProgram(const QString& name) { return QStandardPaths::findExecutable(name); }

bool QtDesktop::moveToTrash(const QString& path, QString& reason) { return MoveFileToTrash(path, &reason); }

void QtDesktop::processEvents() { QApplication::processEvents(); }

void QtDesktop::repaint() {
    // Paints at once rather than queueing, so progress shows while the event loop is held up. The
    // QPointer turns null when the window is destroyed.
    if (owner_) owner_->repaint();
}

}  // namespace vantrel

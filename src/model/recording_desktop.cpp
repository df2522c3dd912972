/*
 * Plays the desktop without showing anything: calls note their arguments, and the dialogs and
 * message boxes reply from the front of their queue or with a fixed fallback. Messages, tones,
 * opened targets and program starts also go into the one events list, which keeps their order
 * across kinds. moveToTrash alone works on real files.
 */
#include "model/recording_desktop.h"

#include "base/file_failure.h"
#include "base/file_renames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace vantrel {

Desktop::Answer RecordingDesktop::showMessage(const QString& text, Buttons buttons) {
    messages.append(text);
    events.push_back({QStringLiteral("message"), {text}});
    // A queued answer is returned whatever buttons were asked for, so the queue has to match the
    // order of the message boxes.
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With nothing queued, the declining button is taken where there is one.
    switch (buttons) {
    case Buttons::OkCancel:
        return Answer::Cancel;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::Ok:
        break;
    }
    return Answer::Ok;
}

void RecordingDesktop::tone(int hertz, int milliseconds) {
    tones.push_back({hertz, milliseconds});
    events.push_back({QStringLiteral("beep"), {QString::number(hertz), QString::number(milliseconds)}});
}

std::optional<QString> RecordingDesktop::chooseReplayFile() {
    if (replayFiles.empty()) return std::nullopt;
    auto answer = replayFiles.front();
    replayFiles.pop_front();
    return answer;
}

std::optional<QString> RecordingDesktop::chooseFolder(const QString& prompt) {
    folderPrompts.append(prompt);
    if (folders.empty()) return std::nullopt;
    auto answer = folders.front();
    folders.pop_front();
    return answer;
}

std::optional<QString> RecordingDesktop::chooseSaveFile(const QString& title, const QString& proposedPath,
                                                        const QString& filter) {
    saveDialogs.push_back({title, proposedPath, filter});
    // A queued nullopt is the way to play a cancelled save dialog, since an empty queue accepts.
    if (!saveFiles.empty()) {
        auto answer = saveFiles.front();
        saveFiles.pop_front();
        return answer;
    }
    if (saveFolder.isEmpty()) return proposedPath;
    // With saveFolder "/t", the proposal "/a/b.html" becomes "/t/b.html".
    return QDir(saveFolder).filePath(QFileInfo(proposedPath).fileName());
}

void RecordingDesktop::open(const QString& target) {
    opened.append(target);
    events.push_back({QStringLiteral("open"), {target}});
}

bool RecordingDesktop::startProgram(const ProgramStart& start) {
    // Noted before the refusal, so events holds refused starts too, while started holds only those
    // that went through.
    events.push_back({QStringLiteral("start"), QStringList{start.program} + start.arguments});
    if (startRefused) return false;
    started.push_back(start);
    return true;
}

bool RecordingDesktop::moveToTrash(const QString& path, QString& reason) {
    if (trashFolder.isEmpty()) {
        reason = QStringLiteral("no trash");
        return false;
    }
    QDir().mkpath(trashFolder);
    // Only the file name is kept, so files of one name from different folders share one target.
    const QString target = QDir(trashFolder).filePath(QFileInfo(path).fileName());
    if (!RenameWithoutReplace(path, target)) {
        // errno is read right after the failed rename, before another call can change it.
        reason = SystemErrorText(errno);
        return false;
    }
    trashed.append(path);
    return true;
}

}  // namespace vantrel

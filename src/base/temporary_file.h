#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include "base/file_failure.h"

namespace vantrel {

// A new content for a target file, written in the target's folder and put
// under the target's name only once every byte is on the device, so the
// target shows its old content or the complete new one, never a part. A file
// that is dropped before it is published leaves nothing: where the file
// system allows it the content has no name until it is published (a killed
// process leaves nothing either); otherwise it has a hidden name marked by
// kTemporaryMark, which RemoveInterruptedSaves clears away.
class TemporaryFile {
public:
    enum class Naming {
        Unnamed,  // no name until published, where the file system allows it
        Named,    // always a temporary name, for writers that open files by name
    };
    enum class Publish {
        Replace,    // an existing target is replaced in one step
        NoReplace,  // an existing target is never touched: publishing fails
    };

    explicit TemporaryFile(QString target, Naming naming = Naming::Unnamed);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the temporary file; false with failure() when it cannot be.
    bool open();
    // All the bytes or false.
    bool write(QByteArrayView bytes);
    // The temporary name (Named only, after open()).
    const QString& temporaryPath() const { return temporaryPath_; }
    // The published file takes the permissions and times of this file (a
    // copy keeps its original's); by default it has those of a new file, or
    // the permissions of the replaced target, and the time of now.
    void keepAttributesOf(const QString& original) { attributesOf_ = original; }

    // Syncs the content to the device, closes it and gives it the target's
    // name. False with failure() when any step fails; the target is then as
    // it was and the temporary content is gone.
    bool publish(Publish mode);
    const FileFailure& failure() const { return failure_; }
    const QString& target() const { return target_; }

private:
    static QString temporaryNameFor(const QString& target);
#ifdef _WIN32
    bool reopen();
#endif
    bool fail(int error);
    bool finishContent();
    bool publishUnnamed(Publish mode);
    bool publishNamed(Publish mode);
    void discard();

    QString target_;
    Naming naming_;
    QString temporaryPath_;
    // The open content: a descriptor on POSIX, a HANDLE on Windows.
    qintptr handle_ = -1;
    bool unnamed_ = false;
    bool published_ = false;
    QString attributesOf_;
    FileFailure failure_;
};

// The mark in the name of every temporary file: ".NAME.vantrel-XXXXXX".
inline constexpr char kTemporaryMark[] = ".vantrel-";

// Removes the temporary files that an interrupted save left in the folder.
void RemoveInterruptedSaves(const QString& folder);
// The same, once a run for each folder: every folder the program lists or
// writes into is cleaned before the first use (a temporary file made for a
// target does it for the target's folder).
void RemoveInterruptedSavesOnce(const QString& folder);

}  // namespace vantrel

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "base/file_failure.h"

namespace vantrel {

// tanks.ini: sections of key=value lines, matched without regard to letter
// case. Opening reads the whole file into memory (a missing file reads as
// empty); every write replaces the file atomically at once, keeping its order
// and every line it does not understand. Nothing is created by reading.
// A write applies its change to the file as it is at that moment (read,
// change, replace, one writer at a time, also across processes), so a store
// opened earlier never puts back what another writer changed since. A line
// past 64 KiB is no setting: it stays in the file unread.
class IniStore {
public:
    // Opens the store of the file at path (usually besideProgram(dir, "tanks.ini")).
    explicit IniStore(QString path);

    const QString& path() const { return path_; }
    // Whether the file existed when the store was opened or was written since.
    bool fileExists() const;

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    // A number (zero false, anything else true) or the words true/false in any
    // letter case; any other text or a missing key yields defaultValue.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    bool hasKey(const QString& section, const QString& key) const;
    // The value when the key is there: one look-up where hasKey and readString take two.
    std::optional<QString> findString(const QString& section, const QString& key) const;
    // The keys of a section in file order (empty when the section is missing).
    QStringList keys(const QString& section) const;
    // The named sections in file order, each name once (as first written).
    QStringList sections() const;
    bool hasSection(const QString& section) const;

    // Replace or append, then write the file at once (onto what the file
    // holds now; the store then reads as the file). A value holding a line
    // break is written with the break replaced by a blank; surrounding blanks
    // of names and values are not kept. False when the file could not be
    // written (the file on disk and the store are then as they were), when
    // the file exists but could not be read, when another writer held the
    // file for too long, and when the section or key
    // cannot stand in a line (a line break, "]" in a section, an empty key,
    // "=" in a key or a key that would read as a comment or a section).
    bool writeString(const QString& section, const QString& key, const QString& value);
    // Booleans are written -1 and 0.
    bool writeBool(const QString& section, const QString& key, bool value);
    // Why the last replace of the file failed; nothing after one that succeeded.
    const std::optional<FileFailure>& writeFailure() const { return failure_; }
    // Many writes, one file replace: the updater writes thousands of names.
    class Batch;

private:
    // One line of the file. Unchanged lines are written back byte for byte,
    // so lines that are not valid UTF-8 survive a write.
    struct Line {
        QByteArray raw;
        QString key;         // trimmed; empty when the line is no key=value line
        QString value;       // trimmed
        bool lossy = false;  // raw is not valid UTF-8; key and value are a best-effort reading
    };
    // The lines before the first section header form a section without header.
    struct Section {
        QByteArray header;
        std::vector<Line> body;
        // Blank lines at the end of the section: appended keys go before them.
        std::vector<Line> trailer;
        QHash<QString, int> keyIndex;  // folded key -> first line of that key in body
    };
    struct Content {
        std::vector<Section> sections;
        QHash<QString, int> sectionIndex;  // folded name -> first section of that name
    };

    // A write that waits for the file: applied again at the replace.
    struct Change {
        QString section, key, value;
    };

    void parse(const QByteArray& bytes);
    const Line* find(const QString& section, const QString& key) const;
    bool change(const QString& section, const QString& key, const QString& value);
    QByteArray serialize() const;
    bool flush();
    // The file's content now, with the pending changes on top, written.
    std::optional<FileFailure> replaceFile();
    void adopt(IniStore&& fresh);

    QString path_;
    bool exists_ = false;
    // The file exists but could not be read: writing would destroy what it holds.
    bool unreadable_ = false;
    bool bom_ = false;
    bool finalNewline_ = true;
    QByteArray newline_ = QByteArrayLiteral("\r\n");
    Content content_;
    std::vector<Change> pending_;
    // The store as it read before the pending changes, restored when the replace fails.
    std::unique_ptr<Content> committed_;
    int batchDepth_ = 0;
    bool dirty_ = false;
    std::optional<FileFailure> failure_;
    friend class Batch;
};

class IniStore::Batch {
public:
    explicit Batch(IniStore& store) : store_(store) { ++store_.batchDepth_; }
    // Writes the file when the last open batch ends, unless commit() did.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Ends the batch; false when the file could not be written (all writes of
    // the batch are then undone in memory as on disk). An inner batch of a
    // nested pair reports true: the outer one writes.
    bool commit();

private:
    IniStore& store_;
    bool committed_ = false;
    bool result_ = true;
};

}  // namespace vantrel

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vantrel {

// tanks.ini: sections of key=value lines, matched without regard to letter
// case. Opening reads the whole file into memory (a missing file reads as
// empty); every write replaces the file atomically at once, keeping its order
// and every line it does not understand. Nothing is created by reading.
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
    // The keys of a section in file order (empty when the section is missing).
    QStringList keys(const QString& section) const;

    // Replace or append, then write the file at once. A value holding a line
    // break is written with the break replaced by a blank. False when the file
    // could not be written; the file on disk is then as it was.
    bool writeString(const QString& section, const QString& key, const QString& value);
    // Booleans are written -1 and 0.
    bool writeBool(const QString& section, const QString& key, bool value);
    // Many writes, one file replace: the updater writes thousands of names.
    class Batch;

private:
    struct Line;
    bool flush();

    QString path_;
    bool exists_ = false;
    bool bom_ = false;
    QString newline_ = QStringLiteral("\r\n");
    std::vector<QString> lines_;
    int batchDepth_ = 0;
    bool dirty_ = false;
    friend class Batch;
};

class IniStore::Batch {
public:
    explicit Batch(IniStore& store) : store_(store) { ++store_.batchDepth_; }
    // Writes the file when the last batch ends; check result() for the outcome.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    bool commit();

private:
    IniStore& store_;
    bool committed_ = false;
};

// nation:tag to the tank's short name, or the vehicle string itself when the
// store has none. Only the first ":" splits nation from tag.
QString LookupTankName(const QString& vehicle, const IniStore& store);

}  // namespace vantrel

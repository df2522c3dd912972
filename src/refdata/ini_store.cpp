#include "refdata/ini_store.h"

#include "base/native_files.h"
#include "base/safe_write.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUtf8StringView>
#include <cerrno>
#include <mutex>

namespace vantrel {

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

// A setting, a text or a tank name is a line of at most a few hundred bytes.
// A longer line is no setting: reading megabytes into every control would
// make each start crawl, so such a line is kept as it is and not read.
constexpr qsizetype kMaxLineBytes = 64 * 1024;

// How long a write waits for another program's write of the same file.
constexpr int kWaitForOtherWriterMs = 5000;

// One writer at a time within the program (an update and the close may
// overlap); QLockFile orders writers of different processes.
std::mutex& writerMutex() {
    static std::mutex mutex;
    return mutex;
}

// Names are compared without regard to letter case and surrounding blanks.
QString folded(const QString& name) { return name.trimmed().toCaseFolded(); }

bool validUtf8(QByteArrayView bytes) { return QUtf8StringView(bytes.data(), bytes.size()).isValidUtf8(); }

// Expects trimmed text. parse() asks this before looking for "=", so "[a=b]" is a header, while
// "[a] x" is an ordinary line.
bool isHeader(const QString& trimmed) {
    return trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

bool isComment(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// A value that holds a line break would end its line early and turn its rest
// into a line of its own.
QString singleLine(QString value) {
    // The pair goes first so that it gives one blank: "a\r\nb" becomes "a b", not "a" and "b" two
    // blanks apart.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.trimmed();
}

bool writableSection(const QString& name) { return !hasLineBreak(name) && !name.contains(QLatin1Char(']')); }

// Refuses names that parse() would read back differently. Key "a=b" with value "c" would be
// written as "a=b=c" and come back as key "a" with value "b=c".
bool writableKey(const QString& name) {
    return !name.isEmpty() && !hasLineBreak(name) && !name.contains(QLatin1Char('=')) && !isComment(name) &&
           !name.startsWith(QLatin1Char('['));
}

}  // namespace

IniStore::IniStore(QString path) : path_(std::move(path)) {
    content_.sections.emplace_back();  // the lines before the first header
    const QFileInfo info(path_);
    if (!info.exists()) return;
    exists_ = info.isFile();
    // Other threads and programs replace the file while it is read here.
    QFile file;
    if (!exists_ || !OpenRegularFileWaitingForWriter(file, path_)) {
        unreadable_ = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        unreadable_ = true;
        return;
    }
    parse(bytes);
}

void IniStore::parse(const QByteArray& all) {
    QByteArrayView bytes(all);
    if (bytes.startsWith(kBom)) {
        bom_ = true;
        bytes = bytes.sliced(kBom.size());
    }
    if (bytes.contains("\r\n"))
        newline_ = QByteArrayLiteral("\r\n");
    else if (bytes.contains('\n'))
        newline_ = QByteArrayLiteral("\n");
    finalNewline_ = bytes.isEmpty() || bytes.endsWith('\n');
    // Checking the whole file once spares the per-line check in the usual case.
    const bool allValid = validUtf8(bytes);

    Section* section = &content_.sections.front();
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        QByteArrayView rawView = bytes.sliced(start, end - start);
        if (rawView.endsWith('\r')) rawView.chop(1);
        start = end + 1;

        Line line;
        line.raw = rawView.toByteArray();
        if (rawView.size() > kMaxLineBytes) {
            for (Line& blank : section->trailer) section->body.push_back(std::move(blank));
            section->trailer.clear();
            section->body.push_back(std::move(line));
            continue;
        }
        line.lossy = !allValid && !validUtf8(rawView);
        // A byte that is no UTF-8 keeps its value (a folder named by bytes),
        // escaped as the file names of the program are.
        const QString text = line.lossy ? PathFromNative(rawView) : QString::fromUtf8(rawView);
        const QString trimmed = text.trimmed();
        if (isHeader(trimmed)) {
            content_.sections.emplace_back();
            section = &content_.sections.back();
            section->header = line.raw;
            // A later section of the same name stays in the file but is not read.
            const QString name = folded(trimmed.mid(1, trimmed.size() - 2));
            if (!content_.sectionIndex.contains(name))
                content_.sectionIndex.insert(name, int(content_.sections.size() - 1));
            continue;
        }
        if (trimmed.isEmpty()) {
            section->trailer.push_back(std::move(line));
            continue;
        }
        // A line of content: the blank lines before it belong inside the section.
        for (Line& blank : section->trailer) section->body.push_back(std::move(blank));
        section->trailer.clear();
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (!isComment(trimmed) && eq > 0) {
            line.key = text.left(eq).trimmed();
            line.value = text.mid(eq + 1).trimmed();
            // Of a key written twice the first line is the one read and written.
            const QString name = folded(line.key);
            if (!name.isEmpty() && !section->keyIndex.contains(name))
                section->keyIndex.insert(name, int(section->body.size()));
        }
        section->body.push_back(std::move(line));
    }
}

bool IniStore::fileExists() const { return exists_; }

// The pointer leads into a section's body, so it holds only until the next change, which may move
// the lines, or a rollback.
const IniStore::Line* IniStore::find(const QString& section, const QString& key) const {
    const auto s = content_.sectionIndex.constFind(folded(section));
    if (s == content_.sectionIndex.cend()) return nullptr;
    const Section& sec = content_.sections[size_t(s.value())];
    const auto k = sec.keyIndex.constFind(folded(key));
    if (k == sec.keyIndex.cend()) return nullptr;
    return &sec.body[size_t(k.value())];
}

QString IniStore::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    const Line* line = find(section, key);
    return line ? line->value : defaultValue;
}

bool IniStore::readBool(const QString& section, const QString& key, bool defaultValue) const {
    const Line* line = find(section, key);
    if (!line) return defaultValue;
    const QString& text = line->value;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double number = text.toDouble(&ok);  // C locale: "-1", "0", "1.5"
    // An empty value is no number and gives the default, while "0.0" gives false.
    return ok ? number != 0 : defaultValue;
}

bool IniStore::hasKey(const QString& section, const QString& key) const { return find(section, key) != nullptr; }

std::optional<QString> IniStore::findString(const QString& section, const QString& key) const {
    const Line* line = find(section, key);
    if (!line) return std::nullopt;
    return line->value;
}

QStringList IniStore::keys(const QString& section) const {
    QStringList result;
    const auto s = content_.sectionIndex.constFind(folded(section));
    if (s == content_.sectionIndex.cend()) return result;
    const Section& sec = content_.sections[size_t(s.value())];
    for (size_t i = 0; i < sec.body.size(); ++i) {
        const Line& line = sec.body[i];
        // Only the line a read would use: later duplicates are not keys of their own.
        if (!line.key.isEmpty() && sec.keyIndex.value(folded(line.key), -1) == int(i)) result.append(line.key);
    }
    return result;
}

QStringList IniStore::sections() const {
    QStringList result;
    // Index 0 is the headerless start of the file.
    for (size_t i = 1; i < content_.sections.size(); ++i) {
        // Drops the closing bracket, then the opening one: "[ Foo ]" leaves " Foo ", which is
        // trimmed when added.
        const QString name = QString::fromUtf8(content_.sections[i].header).trimmed().chopped(1).mid(1);
        if (content_.sectionIndex.value(folded(name), -1) == int(i)) result.append(name.trimmed());
    }
    return result;
}

bool IniStore::hasSection(const QString& section) const { return content_.sectionIndex.contains(folded(section)); }

bool IniStore::change(const QString& section, const QString& key, const QString& value) {
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    if (!writableSection(sectionName) || !writableKey(keyName)) return false;
    const QString text = singleLine(value);
    // Recorded even when the store already says so: the file may say
    // otherwise by the time it is replaced.
    pending_.push_back({sectionName, keyName, text});

    const QString sectionFold = folded(sectionName);
    auto s = content_.sectionIndex.constFind(sectionFold);
    if (s != content_.sectionIndex.cend()) {
        const Section& sec = content_.sections[size_t(s.value())];
        const auto k = sec.keyIndex.constFind(folded(keyName));
        // Nothing to write: the file already says so.
        if (exists_ && k != sec.keyIndex.cend() && !sec.body[size_t(k.value())].lossy &&
            sec.body[size_t(k.value())].value == text)
            return true;
    }

    if (!committed_) committed_ = std::make_unique<Content>(content_);
    if (s == content_.sectionIndex.cend()) {
        Section added;
        added.header = (QLatin1Char('[') + sectionName + QLatin1Char(']')).toUtf8();
        content_.sections.push_back(std::move(added));
        s = content_.sectionIndex.insert(sectionFold, int(content_.sections.size() - 1));
    }
    Section& sec = content_.sections[size_t(s.value())];
    const QString keyFold = folded(keyName);
    const auto k = sec.keyIndex.constFind(keyFold);
    if (k != sec.keyIndex.cend()) {
        Line& line = sec.body[size_t(k.value())];
        // A key read from a line that was not UTF-8 is rewritten under the name asked for.
        if (line.lossy) line.key = keyName;
        line.value = text;
        line.raw = NativePath(line.key + QLatin1Char('=') + text);
        line.lossy = false;
    } else {
        Line line;
        line.key = keyName;
        line.value = text;
        line.raw = NativePath(keyName + QLatin1Char('=') + text);
        sec.keyIndex.insert(keyFold, int(sec.body.size()));
        sec.body.push_back(std::move(line));
    }
    dirty_ = true;
    return true;
}

bool IniStore::writeString(const QString& section, const QString& key, const QString& value) {
    if (!change(section, key, value)) return false;
    // Inside a batch true means only that the change was accepted; the result of writing comes
    // from Batch::commit().
    return batchDepth_ > 0 || flush();
}

bool IniStore::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

QByteArray IniStore::serialize() const {
    QByteArray out;
    if (bom_) out += kBom;
    bool first = true;
    // The break goes before every line but the first, which leaves the last one to finalNewline_.
    // Lines "[a]" and "x=1" with "\n" give "[a]\nx=1", plus one more "\n" if the file ended so.
    const auto put = [&](const QByteArray& raw) {
        if (!first) out += newline_;
        out += raw;
        first = false;
    };
    for (size_t i = 0; i < content_.sections.size(); ++i) {
        const Section& sec = content_.sections[i];
        if (i > 0) put(sec.header);
        for (const Line& line : sec.body) put(line.raw);
        for (const Line& line : sec.trailer) put(line.raw);
    }
    if (!first && finalNewline_) out += newline_;
    return out;
}

bool IniStore::flush() {
    if (pending_.empty()) return true;
    failure_ = replaceFile();
    if (failure_ && committed_) content_ = std::move(*committed_);
    committed_.reset();
    pending_.clear();
    dirty_ = false;
    return !failure_;
}

std::optional<FileFailure> IniStore::replaceFile() {
    if (unreadable_) return FileFailure{path_, QStringLiteral("The file could not be read.")};
    const std::lock_guard<std::mutex> inThisProgram(writerMutex());
    QLockFile inOtherPrograms(path_ + QStringLiteral(".lock"));
    // A folder where no lock can be made takes no replace either: that
    // failure, with its own reason, is the one to report.
    if (!inOtherPrograms.tryLock(kWaitForOtherWriterMs) && inOtherPrograms.error() == QLockFile::LockFailedError)
        return FileFailure{path_, QStringLiteral("Another program is writing the file.")};

    IniStore fresh(path_);
    if (fresh.unreadable_) return FileFailure{path_, QStringLiteral("The file could not be read.")};
    for (const Change& pending : pending_) fresh.change(pending.section, pending.key, pending.value);
    if (fresh.dirty_) {
        // A replace needs only a writable folder, so it would go through a read-only
        // file; the file's own mode is honoured, also for users whom it does not bind.
        if (fresh.exists_) {
            const QFileInfo info(path_);
            const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
            if (!info.isWritable() || !(info.permissions() & writeBits))
                return FileFailure{path_, SystemErrorText(EACCES)};
        }
        if (std::optional<FileFailure> failure = WriteFileReplacing(path_, fresh.serialize())) return failure;
        fresh.exists_ = true;
    }
    adopt(std::move(fresh));
    return std::nullopt;
}

void IniStore::adopt(IniStore&& fresh) {
    exists_ = fresh.exists_;
    bom_ = fresh.bom_;
    finalNewline_ = fresh.finalNewline_;
    newline_ = std::move(fresh.newline_);
    content_ = std::move(fresh.content_);
}

// The result is lost here; a caller who needs it calls commit() first. The store must outlive the
// batch.
IniStore::Batch::~Batch() { commit(); }

bool IniStore::Batch::commit() {
    // Lets the destructor run after an explicit commit() without lowering batchDepth_ twice.
    if (committed_) return result_;
    committed_ = true;
    // With two nested batches the inner one takes the depth from 2 to 1 and keeps result_ true;
    // the outer one reaches 0 and writes.
    if (--store_.batchDepth_ == 0) result_ = store_.flush();
    return result_;
}

}  // namespace vantrel

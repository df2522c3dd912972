#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "base/file_stamp.h"
#include "catalogue/battle_facts.h"
#include "catalogue/catalogue_row_words.h"
#include "catalogue/catalogue_texts.h"
#include "model/table_columns.h"

namespace vantrel {

// A catalogue table: one title row; columns 0 to 20 are shown, 21 holds the
// path of a complete row, and the author's marks follow it (hidden until the
// user shows them): kCatalogueShownColumns counts the first shown ones only.
inline constexpr int kCatalogueColumns = kCatalogueAllColumns;
inline constexpr int kCatalogueShownColumns = 21;
inline constexpr int kCatalogueTimeColumn = 0;
inline constexpr int kCatalogueVersionColumn = 20;
inline constexpr int kCataloguePathColumn = 21;
inline constexpr int kCatalogueTankColumn = 3;
inline constexpr int kCatalogueBattleTypeColumn = 4;
// The author's marks: damageRating as a percent, movingAvgDamage, marksOnGun.
inline constexpr int kCatalogueMarkProgressColumn = kCatalogueBaseColumns;
inline constexpr int kCatalogueMovingAvgColumn = kCatalogueBaseColumns + 1;
inline constexpr int kCatalogueMarksColumn = kCatalogueBaseColumns + 2;

enum class CatalogueRowKind { Complete, Error, OldVersion, WithoutResults, UnreadablePersonal, Partial };

// One replay's row as computed from its file, before it is written into a
// table. Computing touches nothing but the file, so rows of a scan can be
// computed on worker threads; what needs the window (the tank-name store, the
// tone, the unreadable file) is carried here and done when the row is written.
struct CatalogueRow {
    CatalogueRowKind kind = CatalogueRowKind::Error;
    QStringList cells;  // kCatalogueColumns texts
    // What its words are made of: the tank name and the battle type are
    // written with the window's tanks.ini and words, the others are in the cells.
    CatalogueRowWords words;
    // What the archive statistics read beyond the cells (of a complete row only).
    BattleFactsRead facts;
    // The short tone of unreadable personal results.
    bool tone = false;
    // The file could be opened: only then does the status bar name it.
    bool opened = true;
    // The file opened but its blocks could not be read.
    bool readFailed = false;

    // Counted among the files the scan could not read.
    bool unreadable() const { return !opened || readFailed; }
    // Complete, or of an old version: what a replay the game still writes never gives.
    bool finished() const { return kind == CatalogueRowKind::Complete || kind == CatalogueRowKind::OldVersion; }
};

// Whether a row of the file shows a battle: a complete row, or one that shows
// the battle's start without its results (the full path in the version
// column). Error and old-version rows show only the file's name.
bool RowShowsBattleOf(const QStringList& cells, const QString& file);
// The cells of a row whose file moved from `from` to `to`: the cells that
// named the file name the new path.
QStringList MovedRowCells(QStringList cells, const QString& from, const QString& to);

// Reads the replay file at path (only as far as its first lines) and computes
// its row. Never throws for a file's content: every failure is a row kind.
CatalogueRow ComputeCatalogueRow(const QString& path, const CatalogueTexts& texts);

// A row and the stamp its file had before it was read: a write after that
// shows as a change of the stamp.
struct StampedRow {
    std::optional<FileStamp> stamp;
    CatalogueRow row;
};
StampedRow ReadStampedRow(const QString& path, const CatalogueTexts& texts);

}  // namespace vantrel

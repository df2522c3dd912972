#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "model/control_names.h"
#include "support/fake_desktop.h"
#include "support/file_bytes.h"
#include "support/replay_builder.h"
#include "window/vantrel_model.h"

namespace vantrel::testing {

// A started window over a program folder holding the shipped tanks.ini and
// the bundled tank-name lists (tanks.ini names no tank, so a name follows the
// language), in which a test picks languages as the user does. Header only:
// it needs the test's VANTREL_SOURCE_DIR.
class SwitchingWindow {
public:
    explicit SwitchingWindow(const QString& language) : SwitchingWindow() {
        start();
        pick(language);
    }
    // The program folder only: a test writes its own tanks.ini, then starts.
    SwitchingWindow() {
        for (const char* file : {"tanks.ini", "tanknames_ru.ini", "tanknames_en.ini"})
            EXPECT_TRUE(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/") + QLatin1String(file),
                                    QDir(program.path()).filePath(QLatin1String(file))))
                << file;
    }
    // The window's start-up: the settings and texts of tanks.ini.
    void start() { model.handlers().FormCreate(); }

    // The user's pick in the language selector.
    void pick(const QString& language) {
        window.setText(ctl::cb_language_selector, language);
        model.handlers().cb_language_selectorChange();
    }

    // Writes the file into the replay folder under name; its path.
    QString write(const ReplayFileBuilder& file, const QString& name) { return write(file.bytes(), name); }
    QString write(const QByteArray& bytes, const QString& name) {
        const QString path = QDir(replays.path()).filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes)) << path.toStdString();
        return path;
    }

    // The table's rows from `from` on (1: without the titles, which follow the language).
    std::vector<QStringList> rows(GridId table, int from = 0) const {
        const StringGrid& grid = window.grid(table);
        std::vector<QStringList> rows;
        for (int r = from; r < grid.rowCount(); ++r) rows.push_back(grid.rowTexts(r));
        return rows;
    }
    // One column's cells from row `from` on.
    QStringList column(GridId table, int column, int from = 1) const {
        const StringGrid& grid = window.grid(table);
        QStringList cells;
        for (int r = from; r < grid.rowCount(); ++r) cells << grid.cell(column, r);
        return cells;
    }

    QTemporaryDir program, replays;
    WindowState window;
    FakeDesktop desktop;
    VantrelModel model{window, desktop, program.path()};
};

}  // namespace vantrel::testing

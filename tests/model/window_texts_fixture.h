#pragma once

#include "model/app_context.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "model/text_catalogue.h"
#include "support/fake_desktop.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel::testing {

// A window with its tables, a fake desktop and a program folder of its own,
// with or without a tanks.ini.
class WindowTextsFixture : public ::testing::Test {
protected:
    WindowTextsFixture() { CreateWindowControls(window); }

    QString iniPath() const { return context.tanksIniPath(); }
    void writeIni(const QByteArray& bytes) const { ASSERT_TRUE(vantrel::testing::writeBytes(iniPath(), bytes)); }
    QByteArray iniContent() const {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file the build ships beside the executables.
    void useShippedIni() const {
        ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"), iniPath()));
    }
    // What a target shows now.
    QString shown(const TextTarget& target) const {
        const Control control = target.control;
        const std::optional<GridId> table = GridId::of(control);
        if (target.kind == TextTarget::Kind::HeaderCell && table)
            return window.grid(*table).cell(target.column, target.row);
        if (target.kind == TextTarget::Kind::ColumnToolTip && table)
            return window.columnToolTip(*table, target.column);
        if (target.kind == TextTarget::Kind::ToolTip) return window.toolTip(control);
        return window.text(control);
    }
    // The kinds a language load writes at once (placeholders and value labels have rules of their own).
    static bool appliedAtOnce(const TextTarget& target) {
        using Kind = TextTarget::Kind;
        return target.kind == Kind::Text || target.kind == Kind::HeaderCell || target.kind == Kind::ToolTip ||
               target.kind == Kind::ColumnToolTip;
    }

    QTemporaryDir dir;
    WindowState window;
    FakeDesktop desktop;
    AppContext context{window, desktop, dir.path()};
};

}  // namespace vantrel::testing

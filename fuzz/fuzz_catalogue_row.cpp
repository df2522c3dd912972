// The catalogue row builder on an arbitrary file: every file gives a row of
// the table's width and a row kind, never an exception.
#include "catalogue/build_catalogue_row.h"
#include "model/window_controls.h"
#include "support/fake_desktop.h"
#include "model/control_names.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    static QTemporaryDir dir;  // the program folder (no tanks.ini) and the replay
    static WindowState window;
    static testing::FakeDesktop desktop;
    static AppContext context{window, desktop, dir.path()};
    static const bool controls = (CreateWindowControls(window), true);
    (void)controls;
    const QString path = dir.filePath(QStringLiteral("replay.wotreplay"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    StringGrid& table = window.grid(ctl::sg_AllReplays);
    table.setRowCount(2);
    for (int c = 0; c < table.columnCount(); ++c) table.setCell(c, 1, QString());
    BuildCatalogueRow(context, path, 1, table);
    if (table.rowCount() != 2 || table.columnCount() != kCatalogueColumns) std::abort();
    // The desktop records every call; only this input's matter.
    desktop.messages.clear();
    desktop.tones.clear();
    desktop.events.clear();
    return 0;
}

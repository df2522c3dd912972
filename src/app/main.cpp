#include <QApplication>
#include <QDir>
#include <functional>

#include "app/after_first_paint.h"
#include "app/bundled_fonts.h"
#include "app/command_line.h"
#include "app/qt_desktop.h"
#include "app/replay_folder_watch.h"
#include "app/techscollect_dialog.h"
#include "app/vantrel_src.h"
#include "base/program_arguments.h"
#include "refdata/http_get.h"
#include "app/series_chart_widget.h"
#include "window/vantrel_model.h"

int main(int argc, char* argv[]) {
    // No application display name: Qt would append it to every window's
    // caption, and the main window's caption names the program already.
    QApplication application(argc, argv);
    vantrel::LoadBundledFonts(QCoreApplication::applicationDirPath());
    vantrel::WindowState window;
    vantrel::QtDesktop desktop(window);
    vantrel::VantrelModel model(window, desktop, QCoreApplication::applicationDirPath());
    vantrel::SystemHttpGet http;
    // The start-up scan waits for the window to be on the screen.
    std::function<void()> startUpScan;
    model.catalogue().setStartUpScanPoster([&](std::function<void()> scan) { startUpScan = std::move(scan); });
    vantrel::TVantrelForm form(model.context(), model.handlers());
    form.chartWidget()->setSource([&](vantrel::ChartFigure sortBy) { return model.series().chart(sortBy); });
    form.setTimelinePage(&model.timeline());
    vantrel::ReplayFolderWatch watch(model.catalogue(), window);
    model.setUpdateDialogOpener([&](const QString& language) {
        vantrel::ShowTankNamesDialog(model.context().tanksIniPath(), language, http, &form);
    });
    desktop.setWindow(&form);
    form.show();
    if (startUpScan) vantrel::RunAfterFirstPaint(form, std::move(startUpScan));
    // "vantrel REPLAY...", also an "open with" from a file manager: as if dropped.
    const QStringList replays =
        vantrel::ReplayArguments(vantrel::ProgramArguments(argc, argv), QDir::currentPath());
    if (!replays.isEmpty()) form.dropPaths(replays);
    return application.exec();
}

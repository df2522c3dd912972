#include <QApplication>

#include "app/qt_desktop.h"
#include "app/vantrel_src.h"
#include "model/app_context.h"
#include "model/design_texts.h"
#include "model/handlers.h"
#include "model/window_controls.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vantrel::WindowState window;
    vantrel::CreateWindowControls(window);
    vantrel::ApplyDesignTimeState(window);
    vantrel::QtDesktop desktop(window);
    vantrel::AppContext context{window, desktop, QCoreApplication::applicationDirPath()};
    vantrel::Handlers handlers;
    vantrel::TVantrelForm form(context, handlers);
    desktop.setWindow(&form);
    form.show();
    return application.exec();
}

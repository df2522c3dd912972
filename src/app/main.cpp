#include <QApplication>

#include "app/qt_desktop.h"
#include "app/vantrel_src.h"
#include "window/vantrel_model.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vantrel::WindowState window;
    vantrel::QtDesktop desktop(window);
    vantrel::VantrelModel model(window, desktop, QCoreApplication::applicationDirPath());
    vantrel::TVantrelForm form(model.context(), model.handlers());
    desktop.setWindow(&form);
    form.show();
    return application.exec();
}

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vantrel"));
    window.setMinimumSize(869, 510);
    window.show();
    return application.exec();
}

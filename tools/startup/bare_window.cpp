// The yardstick for start-up: a bare Qt window of the main window's outer size, with nothing of
// the program in it. Its first paint is measured as Dichotomy's is (first_paint_hook).

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(441, 572);  // the main window's client area inside its 457 x 610 frame
    window.show();
    return application.exec();
}

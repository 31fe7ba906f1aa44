// The yardstick for start-up: a bare Qt window of the main window's outer size, with nothing of
// the program in it. It reports its first paint as Dichotomy does for tools/measure-startup.

#include <QApplication>
#include <QWidget>

#include "app/exit_after_first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(441, 572);  // the main window's client area inside its 457 x 610 frame
    ExitAfterFirstPaint firstPaint;
    application.installEventFilter(&firstPaint);
    window.show();
    return application.exec();
}

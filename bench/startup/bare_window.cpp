// The yardstick for start-up: a bare Qt window of the main window's client area, with nothing of
// the program in it. Its first paint is measured as Dichotomy's is (first_paint_hook).

#include <QApplication>
#include <QWidget>

#include "bench/startup/client_area.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(kClientWidth, kClientHeight);
#ifdef Q_OS_WASM
    window.showFullScreen();  // as Dichotomy fills its place on the page
#else
    window.show();
#endif
    return application.exec();
}

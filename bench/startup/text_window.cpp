// The bare window with one line of text and an edit box: it pays what any window that shows text
// pays at start-up (the font database, the first font, the first glyphs), and so tells how much
// of Dichotomy's start-up beyond the bare window is that.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "bench/startup/client_area.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(kClientWidth, kClientHeight);
    QLabel label(QStringLiteral("Решение уравнения sin(x)=0.5"), &window);
    label.move(8, 8);
    QLineEdit edit(&window);
    edit.move(8, 40);
#ifdef Q_OS_WASM
    window.showFullScreen();  // as Dichotomy fills its place on the page
#else
    window.show();
#endif
    return application.exec();
}

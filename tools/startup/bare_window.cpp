// The yardstick for start-up: a bare Qt window of the main window's outer size, with nothing of
// the program in it. Like Dichotomy under DICHOTOMY_EXIT_AFTER_FIRST_PAINT=1 it writes the
// monotonic clock in nanoseconds once its first paint has reached the screen, and quits.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace {

class ExitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                char text[32];
                const auto nanoseconds =
                    static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
                char* end = std::to_chars(text, text + sizeof text - 1, nanoseconds).ptr;
                *end++ = '\n';
                std::fwrite(text, 1, static_cast<std::size_t>(end - text), stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(441, 572);  // the main window's client area inside its 457 x 610 frame
    ExitAfterFirstPaint firstPaint;
    application.installEventFilter(&firstPaint);  // as Dichotomy watches for its first paint
    window.show();
    return application.exec();
}

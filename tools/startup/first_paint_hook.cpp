// For measuring start-up: a library that tools/measure-startup (through first_paint_timer) and
// the start-up test load into a Qt program with LD_PRELOAD, so that the program itself carries
// nothing for it. When the program makes its application object, the library watches for the
// first paint, whichever widget paints first; once that paint has reached the screen it writes
// the monotonic clock in nanoseconds on standard output and quits.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace {

class ExitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            // Queued behind the paint and the flush of the backing store to the screen.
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

void WatchForTheFirstPaint() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new ExitAfterFirstPaint(application));
}

}  // namespace

// Runs as the application object is made.
Q_COREAPP_STARTUP_FUNCTION(WatchForTheFirstPaint)

// For measuring start-up: a library that bench/measure-startup (through first_paint_timer) and
// the start-up test load into a Qt program with LD_PRELOAD, so that the program itself carries
// nothing for it. When the program makes its application object, the library watches for the
// first paint, whichever widget paints first; once that paint has reached the screen it writes
// the monotonic clock in nanoseconds on standard output and quits.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "bench/figures.h"

namespace {

class ExitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            // Queued behind the paint and the flush of the backing store to the screen.
            // first_paint_timer subtracts its own reading of the same clock.
            QTimer::singleShot(0, [] {
                Print(Whole(MonotonicNanoseconds()));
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

#include <QEvent>
#include <QTimer>
#include <QtGlobal>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/application.h"
#include "app/unit1.h"

namespace {

constexpr const char* kNeedsDisplay =
    "Dichotomy needs a graphical display; on a machine without one run: xvfb-run Dichotomy\n";

// Qt answers a missing display with a fatal message and abort(), which reads like a crash.
// Where the environment names no display and no platform at all, say so and stop before Qt tries.
bool NamesAPlatform(int argc, char** argv) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

// A display that is named but cannot be reached (a stale DISPLAY, a stopped X server) is only
// found out inside QApplication's constructor; its fatal message is kept and followed by ours,
// and the program ends with status 1 in place of the abort.
QtMessageHandler qtHandler = nullptr;

void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    qtHandler(type, context, message);
    if (type != QtFatalMsg) return;
    std::fputs(kNeedsDisplay, stderr);
    std::_Exit(1);
}

// For measuring start-up only (tools/measure-startup): with DICHOTOMY_EXIT_AFTER_FIRST_PAINT=1
// the program writes the monotonic clock at the end of its window's first paint, in nanoseconds,
// on standard output, and quits. Not meant for users, so not in --help or the README.
class ExitAfterFirstPaint : public QObject {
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

}  // namespace

int main(int argc, char* argv[]) {
    if (!NamesAPlatform(argc, argv)) {
        std::fputs(kNeedsDisplay, stderr);
        return 1;
    }
    qtHandler = qInstallMessageHandler(StartUpMessages);
    TApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);

    // Watched on the whole application: the form is covered by its controls and never gets a
    // paint of its own, and the window's first paint is whichever widget paints first.
    ExitAfterFirstPaint firstPaint;
    if (qEnvironmentVariableIntValue("DICHOTOMY_EXIT_AFTER_FIRST_PAINT") == 1) {
        application.installEventFilter(&firstPaint);
    }
    TForm1 form;
    form.show();
    return application.exec();
}

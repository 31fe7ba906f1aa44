#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/application.h"
#include "app/exit_after_first_paint.h"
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

}  // namespace

int main(int argc, char* argv[]) {
    if (!NamesAPlatform(argc, argv)) {
        std::fputs(kNeedsDisplay, stderr);
        return 1;
    }
    qtHandler = qInstallMessageHandler(StartUpMessages);
    TApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);

    ExitAfterFirstPaint firstPaint;
    if (qEnvironmentVariableIntValue("DICHOTOMY_EXIT_AFTER_FIRST_PAINT") == 1) {
        application.installEventFilter(&firstPaint);
    }
    TForm1 form;
    form.show();
    return application.exec();
}

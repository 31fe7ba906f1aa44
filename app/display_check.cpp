#include "app/display_check.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {

constexpr const char* kNeedsDisplay =
    "Dichotomy needs a graphical display; on a machine without one run: xvfb-run Dichotomy\n";

bool NamesAPlatform(int argc, char** argv) {
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    // Windows always has its desktop, and a browser its page; only X11 and Wayland are named by
    // the environment.
    (void)argc;
    (void)argv;
    return true;
#else
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
#endif
}

QtMessageHandler qtHandler = nullptr;
bool (*applicationExists)() = nullptr;

// Every message goes where Qt would send it; a fatal one before the application object exists
// can only be the display that could not be opened.
void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    qtHandler(type, context, message);
    if (type != QtFatalMsg || applicationExists()) return;
    std::fputs(kNeedsDisplay, stderr);
    std::_Exit(1);
}

}  // namespace

bool CanShowAWindow(int argc, char** argv, bool (*hasApplication)()) {
    if (!NamesAPlatform(argc, argv)) {
        std::fputs(kNeedsDisplay, stderr);
        return false;
    }
    applicationExists = hasApplication;
    qtHandler = qInstallMessageHandler(StartUpMessages);
    return true;
}

}  // namespace app

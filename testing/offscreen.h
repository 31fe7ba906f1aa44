#pragma once

#include <QtGlobal>

// Qt's offscreen platform unless the environment names another, for the programs that draw
// widgets without a display: the tests, the benchmarks and the picture tools. Call it before the
// application object is made.
inline void PreferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

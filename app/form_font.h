#pragma once

#include <QFont>
#include <QtGlobal>

// Our own names (namespace app): the fonts of the window and its controls.

namespace app {

// The family the window's texts are drawn in: Arial on Windows, which every Windows has;
// elsewhere Liberation Sans, whose metrics match Arial's.
#ifdef Q_OS_WIN
inline constexpr const char* kSansFamily = "Arial";
#else
inline constexpr const char* kSansFamily = "Liberation Sans";
#endif

// A font as the window's layout names it: a family of the old desktop, mapped to an installed
// one, and a negative height, the character height in pixels without internal leading.
QFont FormFont(const char* family, int height);

// The window's own font, the measure of its layout; the application takes it as its default too.
QFont WindowFont();

// The font of every control in the window, the size its texts are read in; the error box takes it
// too.
QFont ControlFont();

}  // namespace app

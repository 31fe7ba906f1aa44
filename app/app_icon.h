#pragma once

#include <QIcon>
#include <QImage>

// Our own names (namespace app): the picture of the application icon.

namespace app {

// The application's icon, drawn on a 32 x 32 grid and scaled to `size` pixels: a red curve
// crossing the axis inside a bracket that is being halved. The window takes it at start-up (in a
// page, where the window has no title bar, the error box when it opens); the installed PNGs are
// drawn from it by tools/draw_icon.
QImage AppIcon(int size);

// AppIcon in the sizes a title bar and a task bar take. Drawn anew on every call.
QIcon WindowIcon();

}  // namespace app

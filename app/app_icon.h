#pragma once

#include <QImage>

// Our own names (namespace app): the picture of the application icon.

namespace app {

// The application's icon, drawn on a 32 x 32 grid and scaled to `size` pixels: a red curve
// crossing the axis inside a bracket that is being halved. The window takes it at start-up; the
// installed PNGs are drawn from it by tools/draw_icon.
QImage AppIcon(int size);

}  // namespace app

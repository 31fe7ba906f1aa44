/*
 * Turns a TColor into a QColor: a value whose top byte is all ones is a system colour looked up in
 * the palette's active group; any other value is packed red, green, blue.
 */
#include "chart/to_qcolor.h"

namespace chart {

QColor ToQColor(TColor color, const QPalette& palette) {
    if ((color & 0xFF000000u) == 0xFF000000u) {
        switch (color) {
            case clBtnFace:
                return palette.color(QPalette::Active, QPalette::Button);
            case clBtnShadow:
                return palette.color(QPalette::Active, QPalette::Dark);
            case clBtnHighlight:
                return palette.color(QPalette::Active, QPalette::Light);
            default:
                return palette.color(QPalette::Active, QPalette::WindowText);
        }
    }
    // Any other value unpacks low byte first, so 0x0000FF gives red 255 and 0xFF0000 gives blue
    // 255.
    if (color == SeriesOwnColor) return QColor(Qt::black);
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace chart

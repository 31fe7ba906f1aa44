#include "app/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "numtext/extended.h"

namespace app {

QImage AppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);  // drawn on a 32 x 32 grid

    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    p.setBrush(QColor(250, 250, 246));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);

    // The bracket and its halving.
    p.setPen(QPen(QColor(30, 90, 200), 1.6));
    p.drawLine(QPointF(9, 7), QPointF(9, 25));
    p.drawLine(QPointF(23, 7), QPointF(23, 25));
    p.setPen(QPen(QColor(30, 90, 200), 1.0, Qt::DotLine));
    p.drawLine(QPointF(16, 7), QPointF(16, 25));

    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawLine(QPointF(4, 17), QPointF(28, 17));

    // The program's own sine: the C library's is the x87's fsin on some systems, which no
    // program of ours may reach.
    QPainterPath curve;
    for (int i = 0; i <= 48; ++i) {
        const double x = 4 + 24.0 * i / 48;
        const double y = 17 - 19.2 * (numtext::Sin(1.2 * (x - 4) / 24).ToDouble() - 0.5);
        if (i == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);
    return image;
}

QIcon WindowIcon() {
    // Drawn rather than read from a file: reading an image makes Qt load its image plugins first.
    QIcon icon;
    for (int size : {32, 64}) icon.addPixmap(QPixmap::fromImage(AppIcon(size)));
    return icon;
}

}  // namespace app

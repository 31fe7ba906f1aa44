// Writes the application icon at the sizes a desktop asks for, into the given folder (app/icons/
// in the repository, where the installed PNGs are kept): tools/draw_icon app/icons. Windows takes
// them as one file, made from them with ImageMagick, in app/icons:
//   convert dichotomy-{256,64,48,32}.png '(' dichotomy-32.png -resize 16x16 ')' dichotomy.ico
#include <QGuiApplication>
#include <QImage>

#include "app/app_icon.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (int size : {32, 48, 64, 128, 256}) {
        app::AppIcon(size).save(QStringLiteral("%1/dichotomy-%2.png").arg(folder).arg(size));
    }
    return 0;
}

#include "app/form_font.h"

#include "chart/platform_font.h"

QFont FormFont(const char* family, int height) {
    QFont font(chart::InstalledFamily(QString::fromLatin1(family)));
    // A pixel size in Qt is the em height, which is what a negative height means.
    font.setPixelSize(-height);
    return font;
}

QFont WindowFont() { return FormFont("MS Sans Serif", -11); }

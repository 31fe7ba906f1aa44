#include "app/form_font.h"

namespace app {
namespace {

// The installed family to ask for in place of a family of the old Windows desktop: "Arial" and
// "MS Sans Serif" (any letter case) give kSansFamily; any other name comes back unchanged.
// Asking Qt for a family that is not installed would make it build its whole alias table on
// first use, which costs a noticeable part of start-up.
QString InstalledFamily(const QString& windowsFamily) {
    if (windowsFamily.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        windowsFamily.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        return QString::fromLatin1(kSansFamily);
    }
    return windowsFamily;
}

}  // namespace

QFont FormFont(const char* family, int height) {
    QFont font(InstalledFamily(QString::fromLatin1(family)));
    // A pixel size in Qt is the em height, which is what a negative height means.
    font.setPixelSize(-height);
    return font;
}

QFont WindowFont() { return FormFont("MS Sans Serif", -11); }

QFont ControlFont() { return FormFont("MS Sans Serif", -19); }

}  // namespace app

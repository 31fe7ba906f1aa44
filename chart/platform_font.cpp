/*
 * Maps old Windows font family names to an installed family, leaving others unchanged.
 */
#include "chart/platform_font.h"

namespace chart {

QString InstalledFamily(const QString& windowsFamily) {
    if (windowsFamily.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        windowsFamily.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Liberation Sans");
    }
    return windowsFamily;
}

}  // namespace chart

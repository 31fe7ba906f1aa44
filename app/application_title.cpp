/*
 * Takes the path's last segment up to its first full stop, keeps its first character, lowers the
 * rest.
 */
#include "app/application_title.h"

namespace app {

QString ApplicationTitle(const QString& programFile) {
    const QString name = programFile.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

}  // namespace app

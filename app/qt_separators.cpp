#include "app/qt_separators.h"

#include <QLocale>

numtext::LocaleSeparators QtSystemSeparators(numtext::MarkEvent) {
    // Qt refreshes its system locale itself when the platform announces a settings change, so
    // both events read the same place.
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

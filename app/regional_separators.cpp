#include "app/regional_separators.h"

#include <QLocale>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#endif

namespace app {
namespace {

#ifdef Q_OS_WIN
// One of the user's regional settings, as Windows keeps it now.
std::string UserSetting(LCTYPE setting) {
    wchar_t text[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, text, 8);
    return length > 1 ? QString::fromWCharArray(text, length - 1).toStdString() : std::string();
}
#else
// The user's numeric locale as the environment names it now, in the order in which Qt reads it
// at start-up; the C locale where it names none or one that Qt does not know.
QLocale UserNumericLocale() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return QLocale(value);
    }
    return QLocale::c();
}
#endif

}  // namespace

numtext::LocaleSeparators RegionalSeparators(numtext::MarkEvent event) {
    if (event == numtext::MarkEvent::StartUp) {
        const QLocale locale = QLocale::system();
        return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
    }
    // Qt reads its system locale once, at start-up, and never again; a settings change asks
    // afresh, so that what changed since is seen.
#ifdef Q_OS_WIN
    return {UserSetting(LOCALE_SDECIMAL), UserSetting(LOCALE_STHOUSAND)};
#else
    const QLocale locale = UserNumericLocale();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
#endif
}

}  // namespace app

#include "app/qt_separators.h"

#include <QLocale>
#include <QtGlobal>

namespace app {
namespace {

// The user's numeric locale as the environment names it now, in the order in which Qt reads it
// at start-up; the C locale where it names none or one that Qt does not know.
QLocale UserNumericLocale() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return QLocale(value);
    }
    return QLocale::c();
}

}  // namespace

numtext::LocaleSeparators QtSystemSeparators(numtext::MarkEvent event) {
    // Qt reads its system locale once, at start-up; a settings change asks the user's locale
    // afresh, so that what changed since is seen.
    const QLocale locale =
        event == numtext::MarkEvent::StartUp ? QLocale::system() : UserNumericLocale();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace app

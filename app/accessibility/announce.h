#pragma once

#include <QString>

namespace app {

// Has a screen reader speak `text` now, also when it is the same text as last time: the result
// of a solve shows in labels that never take the focus, so nothing would be read otherwise.
//
// Qt 6.4 has no announcement of its own. Screen readers present a change of the description of
// the control that has the keyboard's focus, but Qt 6.4 tells assistive technology of such a
// change without the new text, so nothing is read. The change is sent here as the desktop's
// accessibility bus defines it, text included, on Qt's own connection to that bus; when the
// focus leaves the control, a change back to no description follows. Qt's own view of the
// control stays as it is. Where no assistive technology listens, and on Windows, this does
// nothing.
//
// In a browser the page's polite live region says it instead.
void Announce(const QString& text);

}  // namespace app

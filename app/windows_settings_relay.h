#pragma once

#include <QAbstractNativeEventFilter>

// Our own names (namespace app): the relay of Windows' settings changes to the decimal mark.

namespace app {

// On Windows: runs ReadDecimalMark in its settings-change form whenever Windows announces that
// its settings changed (WM_SETTINGCHANGE, which a change of the regional settings sends to every
// top-level window) or the task bar was made anew ("TaskbarCreated"), before Qt handles the
// message. Qt 6.4 reports neither as a locale change.
class WindowsSettingsRelay : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace app

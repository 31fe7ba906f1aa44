/*
 * Watches every native Windows message and rereads the decimal mark on a settings change or a
 * recreated task bar, always returning false so Qt still handles the message.
 */
#include "app/windows_settings_relay.h"

#include <QByteArray>

#include <windows.h>

#include "numtext/decimal_mark.h"

namespace app {

bool WindowsSettingsRelay::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Registered on the first call only; Windows gives the same id for this name to every program
    // in the session.
    static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    if (eventType != QByteArrayView("windows_generic_MSG")) return false;
    const UINT id = static_cast<const MSG*>(message)->message;
    if (id == WM_SETTINGCHANGE || id == taskbarCreated) {
        numtext::ReadDecimalMark(numtext::MarkEvent::SettingsChange);
    }
    return false;
}

}  // namespace app

#pragma once

#include <QApplication>
#include <QString>
#include <functional>

#ifdef Q_OS_WIN
#include "app/windows_settings_relay.h"
#endif

// TApplication and Application are the platform's described names: fixed.

// The application object: the program's title and icon, the relay of locale changes to the
// decimal mark, and the display of errors that escape an event handler of the program.
class TApplication : public QApplication {
    Q_OBJECT

public:
    // Reads the decimal mark from Qt's system locale, derives the title, loads the icon.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Runs a handler of the program. An error that escapes it ends the handler there and is shown
    // in the error box, with the title as its caption; it never unwinds through Qt's frames, and
    // the message loop goes on.
    void Dispatch(const std::function<void()>& handler);

protected:
    bool event(QEvent* event) override;

private:
    QString title_;
#ifdef Q_OS_WIN
    app::WindowsSettingsRelay settingsRelay_;
#endif
};

// The one application object of the process, from its construction to its destruction.
extern TApplication* Application;

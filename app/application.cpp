#include "app/application.h"

#include <QEvent>
#include <QFontDatabase>
#include <exception>

#include "app/app_icon.h"
#include "app/application_title.h"
#include "app/error_box.h"
#include "app/form_font.h"
#include "app/regional_separators.h"
#include "numtext/decimal_mark.h"
#include "numtext/errors.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    numtext::SetSeparatorSource(app::RegionalSeparators);
    numtext::ReadDecimalMark(numtext::MarkEvent::StartUp);
#ifdef Q_OS_WASM
    // A page's program is no file; its name is the one the page starts it under.
    title_ = app::ApplicationTitle(QString::fromLocal8Bit(argv[0]));
    // A page's program finds no fonts in the browser; the window's family comes with it, so that
    // its texts are as wide as on Linux.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
#else
    title_ = app::ApplicationTitle(applicationFilePath());
#endif
    // The window's font is the program's: a control that lays out text before it has its own
    // font (an edit box does so in its constructor) then needs no second family loaded.
    setFont(app::WindowFont());
    // The desktop entry's id, which Wayland shows the window under. Not the display name: Qt
    // would append that to every window's caption.
    setDesktopFileName(QStringLiteral(DICHOTOMY_APP_ID));
#ifndef Q_OS_WASM
    // In a page the window fills its place without a title bar; only the error box has one, and
    // draws the icon when it opens, not before the window's first paint (some 25 ms in Chromium).
    setWindowIcon(app::WindowIcon());
#endif
#ifdef Q_OS_WIN
    installNativeEventFilter(&settingsRelay_);
#endif
}

TApplication::~TApplication() {
    numtext::SetSeparatorSource(nullptr);
    Application = nullptr;
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const numtext::Exception& error) {
        app::ShowErrorBox(title_, error.Message());
    } catch (const std::exception& error) {
        app::ShowErrorBox(title_, error.what());
    } catch (...) {
        // Nothing the program calls throws anything else; should it, the loop still goes on.
        app::ShowErrorBox(title_, "Unknown error");
    }
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        numtext::ReadDecimalMark(numtext::MarkEvent::SettingsChange);
    }
    return QApplication::event(event);
}

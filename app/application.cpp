#include "app/application.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <exception>

#include "app/app_icon.h"
#include "app/application_title.h"
#include "app/error_text.h"
#include "app/form_font.h"
#include "app/qt_separators.h"
#include "numtext/decimal_mark.h"
#include "numtext/errors.h"

TApplication* Application = nullptr;

namespace {

// A break opportunity that shows nothing.
constexpr QChar kZeroWidthSpace(0x200B);

// What the box shows of a message. A pasted megabyte ends up in the conversion message: its
// middle is left out so that the box comes up at once and fits the screen. The box breaks lines
// only at blanks, so a long run without one (digits, say) gets a zero-width break opportunity
// every so often and wraps instead of being cut off at the box's edge.
QString ShownText(const QString& text) {
    QString shown = text;
    if (shown.size() > TApplication::kMaxShownLength) {
        const qsizetype head = TApplication::kMaxShownLength * 3 / 4;
        const qsizetype tail = TApplication::kMaxShownLength - head;
        shown = text.left(head) + QStringLiteral(" … ") + text.right(tail);
    }
    constexpr qsizetype kLongestUnbroken = 40;
    QString wrapped;
    qsizetype run = 0;
    for (const QChar c : shown) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestUnbroken) {
            wrapped += kZeroWidthSpace;
            run = 1;
        }
        wrapped += c;
    }
    return wrapped;
}

// Brings a window back as soon as it is minimised.
class KeepShown : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && window && window->isMinimized()) {
            // After the state change has run its course.
            QTimer::singleShot(0, window, [window] {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->activateWindow();
            });
        }
        return false;
    }
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    numtext::SetSeparatorSource(QtSystemSeparators);
    numtext::ReadDecimalMark(numtext::MarkEvent::StartUp);
    title_ = ApplicationTitle(applicationFilePath());
    // The window's font is the program's: a control that lays out text before it has its own
    // font (an edit box does so in its constructor) then needs no second family loaded.
    setFont(WindowFont());
    // The desktop entry's id, which Wayland shows the window under. Not the display name: Qt
    // would append that to every window's caption.
    setDesktopFileName(QStringLiteral(DICHOTOMY_APP_ID));
    // Drawn rather than read from a file: reading an image makes Qt load its image plugins first.
    QIcon icon;
    for (int size : {32, 64}) icon.addPixmap(QPixmap::fromImage(AppIcon(size)));
    setWindowIcon(icon);
}

TApplication::~TApplication() {
    numtext::SetSeparatorSource(nullptr);
    Application = nullptr;
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const numtext::Exception& error) {
        ShowException(error.Message());
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        // Nothing the program calls throws anything else; should it, the loop still goes on.
        ShowException("Unknown error");
    }
}

void TApplication::ShowException(const std::string& message) {
    const QPointer<QWidget> focus = focusWidget();
    // Without a window manager nothing may count as active; the focus still tells the window.
    QPointer<QWidget> active = activeWindow();
    if (!active && focus) active = focus->window();
    {
        const QString shown = ShownText(QString::fromStdString(ErrorText(message)));
        QMessageBox box(QMessageBox::Critical, title_, shown, QMessageBox::Ok, active);
        // A message box asks for a dialog's frame of a fixed size, with a close box and nothing
        // to minimise or maximise. A window manager may offer to minimise it all the same
        // (openbox does for every dialog), which would leave the window blocked behind a box
        // nobody sees; it comes straight back instead.
        KeepShown keepShown;
        box.installEventFilter(&keepShown);
        // The message quotes whatever the user typed: never let it be read as markup.
        box.setTextFormat(Qt::PlainText);
        // In the size the window's own texts are read in, not the smaller default of a window.
        box.setFont(ControlFont());
        // A plain OK, as the desktop's own message boxes have, without the theme's icon.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    // Not every window manager (nor none at all) hands the activation back when the box goes.
    if (active) active->activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        numtext::ReadDecimalMark(numtext::MarkEvent::SettingsChange);
    }
    return QApplication::event(event);
}

#include "app/error_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "app/form_font.h"

namespace app {
namespace {

// A break opportunity that shows nothing.
constexpr QChar kZeroWidthSpace(0x200B);

// What the box shows of a message. A pasted megabyte ends up in the conversion message: its
// middle is left out so that the box comes up at once and fits the screen. The box breaks lines
// only at blanks, so a long run without one (digits, say) gets a zero-width break opportunity
// every so often and wraps instead of being cut off at the box's edge.
QString ShownText(const QString& text) {
    QString shown = text;
    if (shown.size() > kMaxShownLength) {
        const qsizetype head = kMaxShownLength * 3 / 4;
        const qsizetype tail = kMaxShownLength - head;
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

std::string ErrorText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

void ShowErrorBox(const QString& title, const std::string& message) {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // Without a window manager nothing may count as active; the focus still tells the window.
    QPointer<QWidget> active = QApplication::activeWindow();
    if (!active && focus) active = focus->window();
    {
        const QString shown = ShownText(QString::fromStdString(ErrorText(message)));
        QMessageBox box(QMessageBox::Critical, title, shown, QMessageBox::Ok, active);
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
        // A screen reader reads the message from the box's label; no description repeats it.
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    // Not every window manager (nor none at all) hands the activation back when the box goes.
    if (active) active->activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace app

#include "app/error_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "app/accessibility/announce.h"
#include "app/app_icon.h"
#include "app/form_font.h"

namespace app {
namespace {

// A break opportunity that shows nothing.
constexpr QChar kZeroWidthSpace(0x200B);

// A message shortened for display: a pasted megabyte ends up in the conversion message, and its
// middle is left out so that the box comes up at once and fits the screen.
QString Shortened(const QString& text) {
    if (text.size() <= kMaxShownLength) return text;
    const qsizetype head = kMaxShownLength * 3 / 4;
    const qsizetype tail = kMaxShownLength - head;
    return text.left(head) + QStringLiteral(" … ") + text.right(tail);
}

// What the box shows of a message. The box breaks lines only at blanks, so a long run without
// one (digits, say) gets a zero-width break opportunity every so often and wraps instead of being
// cut off at the box's edge.
QString ShownText(const QString& text) {
    constexpr qsizetype kLongestUnbroken = 40;
    QString wrapped;
    qsizetype run = 0;
    for (const QChar c : Shortened(text)) {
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

// What the box looks like, and that it blocks the whole application, on every platform.
void Prepare(QMessageBox& box) {
    // The message quotes whatever the user typed: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    // In the size the window's own texts are read in, not the smaller default of a window.
    box.setFont(ControlFont());
    // A plain OK, as the desktop's own message boxes have, without the theme's icon.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
}

// Not every window manager (nor none at all) hands the activation back when the box goes.
void GiveBack(QWidget* active, QWidget* focus) {
    if (active) active->activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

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
    const QString text = QString::fromStdString(ErrorText(message));
#ifdef Q_OS_WASM
    // A page cannot wait inside a handler for the user (only a much larger build of the program
    // can), so the box opens and the handler ends; the focus comes back when the box closes. The
    // page's screen reader cannot look into the box, so its message is announced, once.
    auto* box =
        new QMessageBox(QMessageBox::Critical, title, ShownText(text), QMessageBox::Ok, active);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowIcon(WindowIcon());  // the application has none in a page
    Prepare(*box);
    QObject::connect(box, &QDialog::finished, [active, focus] { GiveBack(active, focus); });
    box->show();
    Announce(Shortened(text));
#else
    {
        QMessageBox box(QMessageBox::Critical, title, ShownText(text), QMessageBox::Ok, active);
        // A message box asks for a dialog's frame of a fixed size, with a close box and nothing
        // to minimise or maximise. A window manager may offer to minimise it all the same
        // (openbox does for every dialog), which would leave the window blocked behind a box
        // nobody sees; it comes straight back instead.
        KeepShown keepShown;
        box.installEventFilter(&keepShown);
        // A screen reader reads the message from the box's label; no description repeats it.
        Prepare(box);
        box.exec();
    }
    GiveBack(active, focus);
#endif
}

}  // namespace app

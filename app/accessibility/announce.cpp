#include "app/accessibility/announce.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif
#if DICHOTOMY_ATSPI
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#endif

namespace app {
namespace {

#ifdef Q_OS_WASM
// In a browser the window is a canvas that a screen reader cannot look into. The page keeps a
// polite live region for this (its announce function); a screen reader speaks what is added to
// it, the same text again included, after what it is saying.
EM_JS(void, AnnounceOnPage, (const char* text), {
    if (Module.announce) Module.announce(UTF8ToString(text));
});
#endif

#if DICHOTOMY_ATSPI
// The connection that Qt's bridge opens to the accessibility bus, and the object paths it gives
// the objects it reports there.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// Tells the accessibility bus that `control`'s description is now `text`, with the text, as
// the bus's own toolkits do.
void SendDescriptionChange(QWidget* control, const QString& text) {
    const QDBusConnection bus(kBridgeConnection);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!bus.isConnected() || !accessible) return;
    const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage change = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    change << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    bus.send(change);
}
#else
// Windows' UI Automation is told nothing: Qt 6.4 raises no announcement there either.
void SendDescriptionChange(QWidget*, const QString&) {}
#endif

// The control whose description carries the last announcement, until the focus leaves it.
class Carrier : public QObject {
public:
    void Carry(QWidget* control, const QString& text) {
        if (control_ != control) {
            Retract();
            control_ = control;
            control->installEventFilter(this);
        }
        SendDescriptionChange(control, text);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::FocusOut) Retract();
        return false;
    }

private:
    void Retract() {
        if (!control_) return;
        control_->removeEventFilter(this);
        SendDescriptionChange(control_, {});
        control_ = nullptr;
    }

    QPointer<QWidget> control_;
};

}  // namespace

void Announce(const QString& text) {
#ifdef Q_OS_WASM
    AnnounceOnPage(text.toUtf8().constData());
#else
    static Carrier carrier;
    if (QWidget* focus = QApplication::focusWidget()) carrier.Carry(focus, text);
#endif
}

}  // namespace app

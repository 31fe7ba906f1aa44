#include "app/label.h"

#include <QEvent>
#include <QFontMetrics>

#include "app/accessibility/accessible_label.h"
#include "chart/accessible_factory.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    chart::InstallAccessibleFactory<TLabel, chart::NewAccessible<app::AccessibleLabel, TLabel>>();
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    if (testAttribute(Qt::WA_WState_Polished)) AdjustBounds();
}

bool TLabel::event(QEvent* event) {
    // A label made from the form file gets its caption, its parent and its font one after the
    // other; measuring each step would shape its text in fonts it never shows (the platform's
    // default among them, loaded for nothing). It takes its size when it is polished, which is
    // before it is first shown, and from then on at every change.
    if (event->type() == QEvent::Polish) AdjustBounds();
    return QLabel::event(event);
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_WState_Polished)) {
        AdjustBounds();
    }
}

void TLabel::AdjustBounds() {
    const QFontMetrics metrics(font());
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(metrics.horizontalAdvance(measured), metrics.height());
}

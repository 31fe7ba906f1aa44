#include "app/bit_btn.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "app/application.h"

namespace {

constexpr int kGlyphSize = 18;

// The check mark, drawn rather than loaded so that it stays sharp at any screen density.
QPixmap CheckMark(const QColor& color, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(kGlyphSize, kGlyphSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(3.0, 9.5);
    tick.lineTo(7.0, 13.5);
    tick.lineTo(15.0, 4.5);
    painter.setPen(QPen(color, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return pixmap;
}

QIcon OkGlyph(qreal devicePixelRatio) {
    QIcon icon;
    icon.addPixmap(CheckMark(QColor(0, 128, 0), devicePixelRatio), QIcon::Normal);
    icon.addPixmap(CheckMark(QColor(128, 128, 128), devicePixelRatio), QIcon::Disabled);
    return icon;
}

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) Application->Dispatch([this] { OnClick(this); });
    });
}

void TBitBtn::setKind(Kind) {
    setDefault(true);
    if (text().isEmpty()) setText(QStringLiteral("OK"));
    setIconSize(QSize(kGlyphSize, kGlyphSize));
    setIcon(OkGlyph(devicePixelRatio()));
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    // A default button clicks on Enter; with Shift, Ctrl or Alt held Enter does nothing at all.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter &&
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TBitBtn::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // Some styles, Fusion among them, give the default button and the focused button the same
    // highlighted frame, so a default button looks the same with the focus and without it. It
    // gets the style's own focus rectangle inside that frame as well; the style decides when
    // to show it (Fusion: once the keyboard has moved the focus). A style that draws one for
    // every focused button draws it here again in the same place.
    if (!isDefault() || !hasFocus()) return;
    QStyleOptionButton button;
    initStyleOption(&button);
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(button);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

#include "app/form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "app/accessibility/accessible_form.h"
#include "chart/accessible_factory.h"

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    chart::InstallAccessibleFactory<TForm, app::NewAccessibleForm>();
}

void TForm::setDesignedBounds(const QRect& outer) {
    designedBounds_ = outer;
    move(outer.topLeft());  // a top-level's position is that of its frame
    resize(outer.size());   // corrected for the frame once the window manager has drawn one
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window only when the focused control leaves them alone; an edit box does so
    // with Enter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool modified =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (enter && !modified) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

bool TForm::event(QEvent* event) {
    // A window manager frames the window some time after it is shown and tells Qt the frame's
    // size with a move or a resize; until then the frame reads as none (without a window manager
    // it stays none). The designed size is the frame's, so the window is fitted to it once, as
    // soon as the frame is known. Where the window goes is the window manager's last word: the
    // designed place is only asked for.
    const QEvent::Type type = event->type();
    const bool placed = type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize;
    if (!framed_ && placed && isVisible()) {
        QTimer::singleShot(0, this, &TForm::FitToFrame);
    }
    return QWidget::event(event);
}

void TForm::FitToFrame() {
    const QSize frame = frameGeometry().size() - size();
    if (framed_ || frame.isNull() || designedBounds_.isEmpty()) return;
    framed_ = true;
    resize(designedBounds_.size() - frame);
}

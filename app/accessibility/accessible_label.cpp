/*
 * Presents a TLabel as static text whose name is its accessible name or else its caption, and
 * which reports its buddy as the control it labels.
 */
#include "app/accessibility/accessible_label.h"

#include "app/label.h"

namespace app {

AccessibleLabel::AccessibleLabel(TLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString AccessibleLabel::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    // A set accessible name wins; otherwise the caption is the name, even when empty.
    return name.isEmpty() ? static_cast<const TLabel*>(widget())->caption() : name;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleLabel::relations(
    QAccessible::Relation match) const {
    // Labelled by the labels whose buddy this one is: the widget's own relations tell that.
    auto relations = QAccessibleWidget::relations(match);
    QWidget* buddy = static_cast<const TLabel*>(widget())->buddy();
    // The buddy is added only when the query asks for Labelled and a buddy is set.
    if ((match & QAccessible::Labelled) && buddy) {
        relations.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
    }
    return relations;
}

}  // namespace app

#pragma once

#include <QAccessibleWidget>

class TLabel;

namespace app {

// A label as assistive technology reads it: static text named by its caption, and the label of
// the control it is the buddy of. An empty caption reads as empty: Qt 6.4's own interface falls
// back to the caption's caption, which would read the empty root before the first solve as
// "Корень:".
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel* label);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
};

}  // namespace app

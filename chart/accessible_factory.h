#pragma once

#include <QAccessible>

// How a widget class gets an accessible interface of its own. Kept by the chart, the lowest
// component with widgets, so that the chart and the window share it: the window depends on the
// chart, never the other way.

namespace chart {

// Makes every Control answer assistive technology through the interface that Make gives for it,
// or through Qt's own where Make gives none. Installed once, by the first Control made.
template <class Control, QAccessibleInterface* (*Make)(Control*)>
void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* control = qobject_cast<Control*>(object);
            return control ? Make(control) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

// The Make of a control that always answers through an Interface of its own, built on it.
template <class Interface, class Control>
QAccessibleInterface* NewAccessible(Control* control) {
    return new Interface(control);
}

}  // namespace chart

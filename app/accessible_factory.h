#pragma once

#include <QAccessible>

// Our own names (namespace app): how a control of ours is given its accessible interface.

namespace app {

// Makes every Control answer assistive technology with an Interface made for it; installed once,
// by the first Control made.
template <class Control, class Interface>
void InstallAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* control = qobject_cast<Control*>(object);
            return control ? new Interface(control) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

}  // namespace app

/*
 * Top-level forms answer assistive technology as windows; nested forms get null, leaving Qt's
 * default.
 */
#include "app/accessibility/accessible_form.h"

#include <QAccessibleWidget>

#include "app/form.h"

namespace app {

QAccessibleInterface* NewAccessibleForm(TForm* form) {
    return form->isWindow() ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace app

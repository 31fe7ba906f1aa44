#include "app/edit.h"

#include "app/accessible_factory.h"
#include "app/edit_accessible.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    app::InstallAccessibleInterface<TEdit, app::TEditAccessible>();
}

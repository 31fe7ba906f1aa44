#include "app/edit.h"

#include "app/edit_accessible.h"
#include "chart/accessible_factory.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    chart::InstallAccessibleFactory<TEdit, chart::NewAccessible<app::TEditAccessible, TEdit>>();
}

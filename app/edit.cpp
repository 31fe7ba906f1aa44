/*
 * Constructing a TEdit asks chart's factory installer to answer for TEdit with AccessibleEdit.
 */
#include "app/edit.h"

#include "app/accessibility/accessible_edit.h"
#include "chart/accessible_factory.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    chart::InstallAccessibleFactory<TEdit, chart::NewAccessible<app::AccessibleEdit, TEdit>>();
}

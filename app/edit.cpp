#include "app/edit.h"

#include "app/edit_accessible.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { app::InstallEditAccessibility(); }

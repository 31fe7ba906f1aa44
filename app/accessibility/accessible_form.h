#pragma once

class QAccessibleInterface;
class TForm;

namespace app {

// The form as assistive technology reads it: a top-level form is a frame named by its caption,
// where a plain widget would read as a filler. None for a form inside another window, which Qt
// then reads as it reads any widget.
QAccessibleInterface* NewAccessibleForm(TForm* form);

}  // namespace app

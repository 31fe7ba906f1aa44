#pragma once

#include <QString>
#include <string>

// Our own names (namespace app): the box that shows an error which escaped a handler.

namespace app {

// The text that the error box shows for an error's message: a full stop is appended when the
// message is not empty and its last byte's code is above that of "." (0x2E), so a message that
// ends in a letter, a digit or any byte of a multi-byte character gets one, and one that ends in
// ".", "!", ")", a blank or a quotation mark is shown as it is.
std::string ErrorText(std::string message);

// The most characters of a message the box shows; a longer one (a pasted megabyte, say) is
// shortened in its middle, for display only: the error keeps its whole message.
inline constexpr int kMaxShownLength = 300;

// The error box: ErrorText of the message in the window's text size, `title` as its caption, a
// stop icon and one plain OK button, in a dialog's frame that comes straight back if a window
// manager minimises it. Modal for the whole application; returns when it is closed, with the
// activation and the focus back where they were. In a browser, which cannot wait inside a
// handler, it returns at once; the activation and the focus come back when the box is closed,
// and the message is announced to the page's screen reader.
void ShowErrorBox(const QString& title, const std::string& message);

}  // namespace app

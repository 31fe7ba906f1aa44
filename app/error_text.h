#pragma once

#include <string>

// The text that the error box shows for an error's message: a full stop is appended when the
// message is not empty and its last byte's code is above that of "." (0x2E), so a message that
// ends in a letter, a digit or any byte of a multi-byte character gets one, and one that ends in
// ".", "!", ")", a blank or a quotation mark is shown as it is.
std::string ErrorText(std::string message);

/*
 * Adds the full stop; the unsigned cast makes every UTF-8 byte count above '.'.
 */
#include "app/error_text.h"

std::string ErrorText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

#pragma once

#include <stdexcept>
#include <string>

namespace numtext {

// Every error of the program carries the message that the error box shows, as it stands.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not a number by the tolerance grammar, or whose value is beyond the 80-bit range.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public Exception {
public:
    using Exception::Exception;
};

// A number that is beyond the 64-bit range once rounded.
class EOverflow : public EMathError {
public:
    using EMathError::EMathError;
};

}  // namespace numtext

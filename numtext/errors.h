#pragma once

#include <exception>
#include <memory>
#include <string>

namespace numtext {

// Every error of the program carries the message that the error box shows, as it stands. The
// message is kept whole, zero bytes included (it quotes whatever text the user gave), and shared
// so that copying an error cannot throw.
class Exception : public std::exception {
public:
    explicit Exception(std::string message)
        : message_(std::make_shared<const std::string>(std::move(message))) {}
    const char* what() const noexcept override { return message_->c_str(); }
    const std::string& Message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_;
};

// A text that is not a number by the tolerance grammar, or whose value or digits are beyond the
// 80-bit range.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A number that is beyond the 64-bit range once rounded.
class EOverflow : public Exception {
public:
    using Exception::Exception;
};

}  // namespace numtext

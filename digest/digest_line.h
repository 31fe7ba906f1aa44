#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace digest {

// One line of the digest: a kind and its fields, separated by blanks, written to standard output
// when it goes out of scope.
class Line {
public:
    explicit Line(std::string_view kind) : text_(kind) {}
    Line& operator<<(std::string_view field) {
        text_ += ' ';
        text_ += field;
        return *this;
    }
    Line& operator<<(long long n) {
        char digits[24];
        // The (pointer, length) form: libc++ before 14 has no string_view of two pointers.
        const char* end = std::to_chars(digits, digits + 24, n).ptr;
        return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
    }
    ~Line() {
        text_ += '\n';
        std::fwrite(text_.data(), 1, text_.size(), stdout);
    }

private:
    std::string text_;
};

}  // namespace digest

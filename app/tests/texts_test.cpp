/*
 * Table checks of ApplicationTitle and ErrorText on inputs at their edges: upper-case extensions,
 * dots in paths and names, Cyrillic letters, and last bytes just below and above '.'.
 */
#include <gtest/gtest.h>

#include "app/application_title.h"
#include "app/error_box.h"

namespace app {
namespace {

TEST(ApplicationTitleTest, FromTheProgramFileName) {
    // The title keeps its first letter and lowers the rest.
    EXPECT_EQ(ApplicationTitle("DEMO.EXE"), "Demo");
    EXPECT_EQ(ApplicationTitle("my.demo.exe"), "my");
    // A dot in a directory does not count; the title ends at the first dot of the file name.
    EXPECT_EQ(ApplicationTitle("/usr/local/bin/" DICHOTOMY_PROGRAM_FILE), "Dichotomy");
    EXPECT_EQ(ApplicationTitle("/opt/x.y/ПРОГРАММА"), "Программа");
    // A name that starts with a dot has nothing before it, so the title is empty.
    EXPECT_EQ(ApplicationTitle(".hidden"), "");
}

TEST(ErrorTextTest, FullStopAfterALetterOrDigitOnly) {
    const struct {
        const char* message;
        const char* shown;
    } rows[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"error 42", "error 42."},
        {"Ошибка", "Ошибка."},  // any byte of a multi-byte character is above "."
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"trailing blank ", "trailing blank "},
        {"quoted \"x\"", "quoted \"x\""},
        {"dash-", "dash-"},     // '-' is 0x2D, below '.'
        {"slash/", "slash/."},  // '/' is 0x2F, above '.'
        {"", ""},
    };
    // The message is streamed so that a failing row names itself.
    for (const auto& row : rows) EXPECT_EQ(ErrorText(row.message), row.shown) << row.message;
}

}  // namespace
}  // namespace app

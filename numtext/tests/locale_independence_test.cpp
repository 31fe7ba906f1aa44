#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <string_view>

#include "numtext/format_number.h"
#include "numtext/format_value.h"
#include "numtext/shortest_text.h"
#include "parse_outcome.h"
#include "scoped_mark.h"

namespace numtext::testing {
namespace {

// The toolkit sets the process locale from the environment at start-up; a comma locale there
// must change nothing, since only DecimalMark decides. Run under a comma locale with "." as the
// mark, so that anything that asks the C library would read or write the wrong separator.
class CommaProcessLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // The C library's names: glibc's, and the Windows run-time's.
        for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "Russian_Russia.1251"}) {
            if (std::setlocale(LC_ALL, name) == nullptr) continue;
            // Some C libraries (emscripten's) accept the name and keep "." all the same: the
            // conversions would then pass without showing that they ignore the locale.
            if (std::string_view(std::localeconv()->decimal_point) == ",") return;
            GTEST_SKIP()
                << "the C library accepts " << name
                << " but keeps \".\" as its decimal mark there: no comma locale to run under";
        }
        GTEST_SKIP() << "neither ru_RU.UTF-8 nor de_DE.UTF-8 is installed (Debian: locales-all)";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaProcessLocale, ConversionsFollowOnlyTheMark) {
    {
        ScopedMark mark('.', ",");
        EXPECT_EQ(Parse("0.001"), ParseOutcome::Of(0.001));
        EXPECT_EQ(Parse(" 1.5e3 "), ParseOutcome::Of(1500.0));
        EXPECT_EQ(Parse("0,001"), ParseOutcome::ConvertErrorFor("0,001"));
        EXPECT_EQ(FormatNumber(0.5), "0.5");
        EXPECT_EQ(FormatNumber(0x1p-22), "2.38418579101563E-7");
        EXPECT_EQ(FormatValue(1234567.5), "1,234,567.5");
    }
    {
        ScopedMark mark(',', " ");
        EXPECT_EQ(Parse("0,001"), ParseOutcome::Of(0.001));
        EXPECT_EQ(Parse("0.001"), ParseOutcome::ConvertErrorFor("0.001"));
        EXPECT_EQ(FormatNumber(0.8645530330632345), "0,864553033063235");
        EXPECT_EQ(FormatValue(-0.5), "-0,5");
    }
    // The digest's and the tests' texts of doubles, where MPFR computes them, have "." always.
    EXPECT_EQ(detail::ShortestTextByMpfr(1234567.5), "1234567.5");
    EXPECT_EQ(detail::ShortestTextByMpfr(1.5e-7), "1.5e-07");
}

}  // namespace
}  // namespace numtext::testing

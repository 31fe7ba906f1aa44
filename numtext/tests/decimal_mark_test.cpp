#include <gtest/gtest.h>

#include <locale.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "numtext/decimal_mark.h"
#include "scoped_mark.h"

namespace numtext::testing {
namespace {

// Replaces the platform's answer for one test.
class FakeSource : public ::testing::Test {
protected:
    void Report(std::string decimal, std::string thousands) {
        SetSeparatorSource([this, decimal, thousands](MarkEvent event) {
            asked_ = event;
            return LocaleSeparators{decimal, thousands};
        });
    }
    void TearDown() override { SetSeparatorSource(nullptr); }

    ScopedMark saved_{'?', "?"};
    std::optional<MarkEvent> asked_;
};

struct MarkCase {
    const char* reported;
    char mark;
};

TEST_F(FakeSource, OneByteBecomesTheMarkAnythingElseThePoint) {
    const MarkCase cases[] = {
        {",", ','},  {".", '.'},
        {"", '.'},   {"\xD9\xAB", '.'},  // the Arabic decimal separator, two bytes in UTF-8
        {",,", '.'},
    };
    for (const MarkEvent event : {MarkEvent::StartUp, MarkEvent::SettingsChange}) {
        for (const MarkCase& row : cases) {
            SCOPED_TRACE(::testing::Message() << "reported \"" << row.reported << "\", event "
                                              << static_cast<int>(event));
            Report(row.reported, "\xC2\xA0");
            DecimalMark = '?';
            asked_.reset();
            ReadDecimalMark(event);
            EXPECT_EQ(DecimalMark, row.mark);
            EXPECT_EQ(ThousandsSeparator, "\xC2\xA0");
            EXPECT_EQ(asked_, event);
        }
    }
}

TEST_F(FakeSource, ASourceThatFailsGivesThePoint) {
    SetSeparatorSource([](MarkEvent) -> LocaleSeparators { throw std::runtime_error("gone"); });
    ReadDecimalMark(MarkEvent::SettingsChange);
    EXPECT_EQ(DecimalMark, '.');
    EXPECT_EQ(ThousandsSeparator, "");
}

// Sets LC_ALL in the environment for one test, as a user's session would.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("LC_ALL")) saved_ = value;
    }
    void TearDown() override {
        if (saved_) {
            setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        SetSeparatorSource(nullptr);
    }
    static bool Installed(const char* name) {
        const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
        if (locale == static_cast<locale_t>(nullptr)) return false;
        freelocale(locale);
        return true;
    }

    ScopedMark saved_mark_{'?', "?"};
    std::optional<std::string> saved_;
};

TEST_F(LocaleEnvironment, CLibraryReadsTheUsersLocale) {
    if (!Installed("ru_RU.UTF-8")) GTEST_SKIP() << "locale ru_RU.UTF-8 is not installed";
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(CLibrarySeparators(MarkEvent::StartUp).decimal, ",");
    ReadDecimalMark(MarkEvent::SettingsChange);  // the default source
    EXPECT_EQ(DecimalMark, ',');

    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(CLibrarySeparators(MarkEvent::SettingsChange).decimal, ".");
    ReadDecimalMark(MarkEvent::SettingsChange);
    EXPECT_EQ(DecimalMark, '.');
}

TEST_F(LocaleEnvironment, CLibraryGivesThePointForAMissingLocale) {
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    const LocaleSeparators separators = CLibrarySeparators(MarkEvent::StartUp);
    EXPECT_EQ(separators.decimal, ".");
    EXPECT_EQ(separators.thousands, "");
}

}  // namespace
}  // namespace numtext::testing

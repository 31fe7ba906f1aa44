/*
 * Tests ReadDecimalMark against a fake separator source. FakeSource installs a lambda with
 * SetSeparatorSource that records which MarkEvent it was asked for and returns fixed separators.
 * Each test then checks the DecimalMark and ThousandsSeparator globals, and TearDown removes the
 * source again.
 */
#include <gtest/gtest.h>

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
    // The strings are captured by value, so the lambda keeps them after Report returns, until the
    // next SetSeparatorSource call.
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
            // Set to a value no row expects, so a mark left over from the previous row cannot pass
            // the check.
            DecimalMark = '?';
            // Cleared so that the check on asked_ proves that this call, not an earlier one,
            // consulted the source with this event.
            asked_.reset();
            ReadDecimalMark(event);
            EXPECT_EQ(DecimalMark, row.mark);
            EXPECT_EQ(ThousandsSeparator, "\xC2\xA0");
            EXPECT_EQ(asked_, event);
        }
    }
}

TEST_F(FakeSource, NoSourceOrOneThatFailsGivesThePoint) {
    SetSeparatorSource([](MarkEvent) -> LocaleSeparators { throw std::runtime_error("gone"); });
    ReadDecimalMark(MarkEvent::SettingsChange);
    EXPECT_EQ(DecimalMark, '.');
    EXPECT_EQ(ThousandsSeparator, "");

    Report(",", " ");
    ReadDecimalMark(MarkEvent::StartUp);
    // After a source had reported ',', removing it must give the point and an empty separator
    // again rather than keep the earlier answer.
    SetSeparatorSource(nullptr);
    ReadDecimalMark(MarkEvent::StartUp);
    EXPECT_EQ(DecimalMark, '.');
    EXPECT_EQ(ThousandsSeparator, "");
}

}  // namespace
}  // namespace numtext::testing

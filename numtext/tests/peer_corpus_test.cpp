/*
 * Checks Parse against a file of tab-separated rows, read from the path NUMTEXT_PEER_CORPUS names.
 * The second column of each row is EConvertError, EOverflow or the hexadecimal bits of the
 * expected double. Blank lines and lines starting with '#' are skipped. Mismatches are collected
 * rather than failing one by one, so a run reports how many rows differ and shows the first ten.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "parse_outcome.h"
#include "scoped_mark.h"

namespace numtext::testing {
namespace {

// Texts from public number-parsing suites, each with the result of rounding its exact value to
// 80 bits and then to binary64, computed independently with exact rational arithmetic (see
// data/README.md). Run whole, with "." as the mark.
TEST(PeerCorpus, EveryRowGivesItsExpectedResult) {
    std::ifstream file(NUMTEXT_PEER_CORPUS, std::ios::binary);
    ASSERT_TRUE(file) << "cannot open " << NUMTEXT_PEER_CORPUS;
    ScopedMark mark('.');

    int rows = 0;
    std::vector<std::string> mismatches;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        // With only one tab, next is npos and the substr below takes the rest of the line as the
        // column.
        const std::size_t next = line.find('\t', tab + 1);
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string text = line.substr(0, tab);
        const std::string column = line.substr(tab + 1, next - tab - 1);

        ParseOutcome expected;
        if (column == "EConvertError") {
            expected = ParseOutcome::ConvertErrorFor(text);
        } else if (column == "EOverflow") {
            expected = ParseOutcome::OverflowError();
        } else {
            std::uint64_t bits = 0;
            const auto [end, error] =
                std::from_chars(column.data(), column.data() + column.size(), bits, 16);
            // The column must be hex digits to its end: "3ff0000000000000" gives the bits of 1.0,
            // and any trailing byte fails the row.
            ASSERT_TRUE(error == std::errc() && end == column.data() + column.size()) << line;
            expected = {ParseOutcome::Kind::Value, bits, ""};
        }

        ++rows;
        const ParseOutcome actual = Parse(text);
        if (actual != expected) {
            std::ostringstream report;
            report << "\"" << text.substr(0, 80) << "\": expected " << expected << ", got "
                   << actual;
            mismatches.push_back(report.str());
        }
    }

    // The count makes a short or wrongly read file fail, instead of passing with no mismatches.
    EXPECT_EQ(rows, 21422);
    std::string first;
    for (std::size_t i = 0; i < mismatches.size() && i < 10; ++i) first += mismatches[i] + "\n";
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " rows differ; the first:\n" << first;
}

}  // namespace
}  // namespace numtext::testing

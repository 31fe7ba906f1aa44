/*
 * Walks both streams in step with getline, counting each line number where only one stream still
 * has a line or the two lines differ. It prints the first `limit` of them through Show. The loop
 * ends only when both streams are exhausted, so each extra line of the longer text counts as one
 * difference.
 */
#include "digest/line_differences.h"

#include <algorithm>
#include <string>

namespace digest {
namespace {

void Show(std::FILE* report, char sign, bool present, const std::string& line) {
    if (!present) {
        std::fprintf(report, "  %c (no line)\n", sign);
        return;
    }
    constexpr std::size_t kShown = 300;
    std::fprintf(report, "  %c %.*s%s\n", sign, static_cast<int>(std::min(line.size(), kShown)),
                 line.data(), line.size() > kShown ? " ..." : "");
}

}  // namespace

long ReportLineDifferences(std::istream& expected, std::istream& actual, std::FILE* report,
                           int limit) {
    long differences = 0;
    std::string want;
    std::string got;
    for (long number = 1;; ++number) {
        const bool hasWant = static_cast<bool>(std::getline(expected, want));
        const bool hasGot = static_cast<bool>(std::getline(actual, got));
        if (!hasWant && !hasGot) break;
        if (hasWant && hasGot && want == got) continue;
        // The count rises for every difference, even past `limit`, so the final total includes the
        // unprinted ones; a limit of 0 or less prints none.
        if (++differences <= limit) {
            std::fprintf(report, "line %ld:\n", number);
            Show(report, '-', hasWant, want);
            Show(report, '+', hasGot, got);
        }
    }
    if (differences > 0) std::fprintf(report, "%ld lines differ\n", differences);
    return differences;
}

}  // namespace digest

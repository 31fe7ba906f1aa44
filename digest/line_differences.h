#pragma once

#include <cstdio>
#include <istream>

namespace digest {

// Compares an actual text with the expected one line by line and writes to `report` each line
// that differs (or is missing, or is extra): its number, then the expected line after "-" and the
// actual one after "+", cut to their first 300 bytes. Writes the first `limit` such lines and a
// count of all. Gives that count, 0 when the texts are the same.
long ReportLineDifferences(std::istream& expected, std::istream& actual, std::FILE* report,
                           int limit);

}  // namespace digest

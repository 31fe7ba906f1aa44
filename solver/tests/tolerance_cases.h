#pragma once

namespace solver::testing {

// Tolerances and what a solve with each of them ends with: the bisection's halvings and last
// midpoint, and the root's text with the comma as the decimal mark. BisectTest checks the
// bisection of each value, SolveTest the texts shown for each text. They run from wider than the
// whole interval's half down through 2^-53, below which every tolerance ends at the narrowest
// bracket.
struct ToleranceCase {
    const char* text;  // as typed
    double tolerance;  // the text's value in binary64
    double count;      // halvings, shown as a whole number
    double midpoint;
    const char* root;  // the midpoint as shown
};

inline constexpr ToleranceCase kToleranceCases[] = {
    {"0,75", 0.75, 1, 0.5, "0,5"},
    {"0,5", 0.5, 1, 0.5, "0,5"},
    {"0,49", 0.49, 2, 0.75, "0,75"},
    {"0,25", 0.25, 2, 0.75, "0,75"},
    {"0,1", 0.1, 4, 0.5625, "0,5625"},
    {"0,01", 0.01, 7, 0.5234375, "0,5234375"},
    {"0,001", 0.001, 10, 0.5244140625, "0,5244140625"},
    {"1e-6", 1e-6, 20, 0.52359867095947265625, "0,523598670959473"},
    {"1e-10", 1e-10, 34, 0.5235987755586393, "0,523598775558639"},
    {"1e-15", 1e-15, 50, 0.5235987755982991, "0,523598775598299"},
    {"2,220446049250313080847263336181640625e-16", 0x1p-52, 52, 0.5235987755982989,
     "0,523598775598299"},
    {"1,1102230246251565404236316680908203125e-16", 0x1p-53, 53, 0.5235987755982988,
     "0,523598775598299"},
    {"2e-16", 2e-16, 53, 0.5235987755982988, "0,523598775598299"},
    {"0", 0, 53, 0.5235987755982988, "0,523598775598299"},
    {"-1", -1, 53, 0.5235987755982988, "0,523598775598299"},
};

}  // namespace solver::testing

#pragma once

#include <string>
#include <string_view>

namespace solver {

// What a successful solve shows: the root and the number of halvings, as display text.
struct SolveResult {
    std::string RootText;
    std::string CountText;
};

// The solve command: resets the bracket to [0; 1] and the count to 0, converts the tolerance
// text into State.Tolerance, bisects, and formats State.Midpoint and State.StepCount.
// The reset happens even when the text does not convert; the conversion's error (EConvertError
// or EOverflow) then passes out unchanged, and Midpoint and Tolerance keep their values.
SolveResult Solve(std::string_view toleranceText);

}  // namespace solver

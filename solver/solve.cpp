#include "solver/solve.h"

#include "numtext/format_number.h"
#include "numtext/parse_tolerance.h"
#include "solver/bisect.h"
#include "solver/solver_state.h"

namespace solver {

SolveResult Solve(std::string_view toleranceText) {
    ResetBracket();  // even when the text does not convert
    State.Tolerance = numtext::ParseTolerance(toleranceText);
    Bisect();
    return {numtext::FormatNumber(State.Midpoint), numtext::FormatNumber(State.StepCount)};
}

}  // namespace solver

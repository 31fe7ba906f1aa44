#include "solver/solver_state.h"

namespace solver {

SolverState State;

}  // namespace solver

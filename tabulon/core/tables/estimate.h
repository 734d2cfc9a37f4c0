// The error estimate from the extended table of finite differences.
#pragma once

#include "core/workbench/workbench_state.h"

#include <string>

namespace tabulon {

struct EstimateOutcome {
    bool ok = false;
    std::string caption;  // "e = <number>" when ok
    std::string message;  // why no estimate can be formed, when not ok
};

// Button6 ("Вычислить"): e = K(N)·M, stored in state.ErrorEstimate.
EstimateOutcome estimateError(WorkbenchState& state);

}  // namespace tabulon

// Temporary bodies for pieces under construction; each is removed from this
// file when its real implementation lands, and the file goes with the last.
#include "compute.h"
#include "estimate.h"
#include "forms.h"
#include "result_file.h"
#include "value_at_point.h"

#include <stdexcept>

namespace tabulon {

void buildLagrange(WorkbenchState&, const TextGrid&, ComputeOutcome&) { throw std::logic_error("pending"); }
void buildPowers(WorkbenchState&, const TextGrid&, ComputeOutcome&) { throw std::logic_error("pending"); }
void buildNewton(WorkbenchState&, WorkbenchGrids&, ComputeOutcome&) { throw std::logic_error("pending"); }
std::optional<std::string> valueLine(const WorkbenchState&, const std::string&) { throw std::logic_error("pending"); }
EstimateOutcome estimateError(WorkbenchState&) { throw std::logic_error("pending"); }
std::vector<std::string> resultLines(const ResultContent&, ResultLayout) { throw std::logic_error("pending"); }
std::string resultFileName(const std::string&) { throw std::logic_error("pending"); }
ResultContent resultContent(int, const TextGrid&, const std::vector<std::string>&, SelectedForm, bool, const TextGrid&) { throw std::logic_error("pending"); }
void writeResultFile(const std::string&, const ResultContent&, int) { throw std::logic_error("pending"); }

}  // namespace tabulon

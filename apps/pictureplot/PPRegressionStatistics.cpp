#include "apps/pictureplot/PPRegressionStatistics.h"

#include "apps/charts/CGRegressionCalculator.h"
#include "apps/charts/CGRegressionFunction.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "runtime/ErrWin.h"
#include "core/SystemHooks.h"
#include "system/SetupFlags.h"

namespace {
constexpr int kNoResults = 33;
} // namespace

bool ShowRegressionStatistics(gobject* curve, int mode) {
    auto* fit = dynamic_cast<CGRegressionFunction*>(curve);
    CGRegressionCalculator* calculator = fit ? fit->calculator : nullptr;
    if (!calculator || calculator->resultsToShow < 0) return false;
    short kind = static_cast<short>(calculator->resultsToShow);
    // Shown once: a later refit of the same curve shows nothing.
    calculator->resultsToShow = -1;
    StatCalculation stored;
    if (stored.GetSystemMeomory() != 0) {
        ErrWin(kNoResults, 0);
        return false;
    }
    CalcResression record;
    stored.GetAnswer(&record);
    if (kind == StatCalculation::kLinear && GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1) kind = StatCalculation::kLinearAB;
    CalcResultDisp display(3, 3, &record, kind, mode);
    display.Execute();
    return true;
}

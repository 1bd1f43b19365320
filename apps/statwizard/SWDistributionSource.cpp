/*
 * Gives the statistics application's graph hook one object through which it reads the wizard's
 * argument and result pages. Each reader forwards to its page and falls back to a fixed value when
 * that page is null. DrawWizardGraph looks up the operation, builds this object on the stack for
 * the length of the call and hands it to the hook.
 */
#include "apps/statwizard/SWDistributionSource.h"

#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWResultPanel.h"
#include "apps/statwizard/SWTestTable.h"
#include "runtime/SystemState.h"

QDString SWDistributionSource::ResultText(const QDString& label) {
    return results ? results->GetResultPanelText(label) : QDString("");
}

QDString SWDistributionSource::ArgumentText(const QDString& label, int calc) {
    return args ? args->GetArgText(label, calc) : QDString("");
}

int SWDistributionSource::Condition() { return args ? args->GetCondition() : 3; }

int SWDistributionSource::FileArgInfo(int labelMessage, unsigned char* folder, unsigned char* name) {
    return args ? args->GetFileArgInfo(labelMessage, folder, name) : 0;
}

int SWDistributionSource::OptionalListInfo(int i, unsigned char* folder, unsigned char* name) {
    return args ? args->GetOptionalListInfo(i, folder, name) : 0;
}

bool DrawWizardGraph(SWArgPanel* args, SWResultPanel* results) {
    const SWOperationInfo* info = results ? GetOperationInfo(results->Operation()) : nullptr;
    // A null results page leaves info null, so this test also guards the results call further
    // down.
    if (!info || !info->distributionKind || !statDistributionHooks().graph) return false;
    SWDistributionSource source(args, results);
    CalcBusyDispON();
    return statDistributionHooks().graph(info->distributionKind, info->graphKind, source,
                                         results->SelectedCalculation());
}

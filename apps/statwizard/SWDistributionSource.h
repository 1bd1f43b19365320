// The wizard's pages as what a distribution graph reads, and the drawing of
// an operation's graph through the statistics application.
#pragma once

#include "apps/stat-engine/DistributionSource.h"

class SWArgPanel;
class SWResultPanel;

class SWDistributionSource : public DistributionSource {
public:
    SWDistributionSource(SWArgPanel* args, SWResultPanel* results) : args(args), results(results) {}
    QDString ResultText(const QDString& label) override;
    QDString ArgumentText(const QDString& label, int calc) override;
    int Condition() override;
    int FileArgInfo(int labelMessage, unsigned char* folder, unsigned char* name) override;
    int OptionalListInfo(int i, unsigned char* folder, unsigned char* name) override;

private:
    SWArgPanel* args;
    SWResultPanel* results;
};

// Draws the graph of the result page's operation for the calculation it
// shows; false when the operation has none.
bool DrawWizardGraph(SWArgPanel* args, SWResultPanel* results);

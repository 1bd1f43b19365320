// What a distribution graph reads of the statistics wizard's pages, and the
// table through which the wizard, which sits beside the statistics
// application, has it drawn: the application fills the table when the
// program loads.
#pragma once

#include "core/QDString.h"

class DistributionSource {
public:
    virtual ~DistributionSource() = default;
    // The text of the result line with that label ("" without one).
    virtual QDString ResultText(const QDString& label) = 0;
    // The text given for the argument with that label, for calculation calc.
    virtual QDString ArgumentText(const QDString& label, int calc) = 0;
    // The test condition (0 not equal, 1 "<", 2 ">") or the inverse
    // normal's tail (52 left, 53 centre, 54 right).
    virtual int Condition() = 0;
    // The list chosen for the argument labelled by the message; folder and
    // name take 9 bytes each.
    virtual int FileArgInfo(int labelMessage, unsigned char* folder, unsigned char* name) = 0;
    // Sample i (0-5) of the one-way analysis of variance: 1 with its list.
    virtual int OptionalListInfo(int i, unsigned char* folder, unsigned char* name) = 0;
};

struct StatDistributionHooks {
    // Draws the graph of a distribution kind and graph kind for
    // calculation calc; false when the kinds give no graph.
    bool (*graph)(int distType, int graphType, DistributionSource& source, int calc) = nullptr;
};

StatDistributionHooks& statDistributionHooks();

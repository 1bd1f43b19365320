// The "Time Setting" dialog of the picture plot: the time of the first row
// and the step between rows. OK keeps the dialog open with "Domain" unless
// -10^10 < start < 10^10 and 0 < step < 10^10.
#pragma once

#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "core/SCReal.h"

class QDOBCDEdit;

class TimeSettingDialog : public QDAutoFitDialog {
public:
    TimeSettingDialog(const SCReal& start, const SCReal& step);

    unsigned short Message(const KitMessage& m) override;

    // The values the fields hold (as typed; 0 for a text that is no number).
    SCReal Start() const;
    SCReal Step() const;

    QDOBCDEdit* startField = nullptr;
    QDOBCDEdit* stepField = nullptr;

private:
    // Whether both fields parse and lie within the bounds.
    bool InRange() const;
};

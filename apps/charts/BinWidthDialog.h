// The histogram's "Bin Width" dialog: the start of the first bin and the
// width of every bin. OK keeps the dialog open with "Domain" unless the
// width is above 0.
#pragma once

#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "core/SCReal.h"

class QDOBCDEdit;

class BinWidthDialog : public QDAutoFitDialog {
public:
    BinWidthDialog(const SCReal& start, const SCReal& width);

    unsigned short Message(const KitMessage& m) override;

    // The values the fields hold (0 for a text that is no number).
    SCReal Start() const;
    SCReal Width() const;

    QDOBCDEdit* startField = nullptr;
    QDOBCDEdit* widthField = nullptr;
};

// Runs the dialog with a start moved down by whole widths so that the first
// bin holds the smallest value; true and the values entered on OK, false
// (the values unchanged) on Cancel.
bool DisplayBinWidthDialog(SCReal& start, SCReal& width, const SCReal& dataMin, const SCReal& dataMax);

// The "View Window" dialog of a drawing or a chart: the world rectangle as
// four bounds (xmin, xmax, ymin, ymax), or as xmin, xmax and the middle y
// when the y range follows from the x range. The caller's values change
// only when OK finds the typed ones valid.
#pragma once

#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "core/SCReal.h"

class QDOBCDEdit;

class GeometryViewWindowDialog : public QDAutoFitDialog {
public:
    static constexpr unsigned short kDefaultId = 1034;

    // heading: a message shown as a first row, 0 for none. fourth null:
    // the three-value form (third is the middle y).
    GeometryViewWindowDialog(int heading, SCReal* first, SCReal* second, SCReal* third, SCReal* fourth);

    unsigned short Message(const KitMessage& m) override;
    // The fields' own checks (numbers, the three-value form's range), then
    // 407 for a minimum not below its maximum, 410 for an x range narrower
    // than 1E-4; an error of this dialog's is shown before it is answered.
    unsigned short ValidateItems() override;

    SCReal* values[4] = {};
    QDOBCDEdit* fields[4] = {};

private:
    void ShowDefaults();
};

// Set while the geometry window runs one animation step from its timer:
// what the step calls must not open dialogs.
extern bool gb_bAnimationInterrupt;
void SetAnimationInterrupt(bool on);
bool IsAnimationInterrupt();

// Runs the dialog modally: 1002 after OK (the values taken), 1003 after
// Cancel (the values as they were).
int OnGeoViewWindowDialog(int heading, SCReal* first, SCReal* second, SCReal* third, SCReal* fourth);

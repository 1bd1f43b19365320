// The picture plot's "View Window" dialog: the visible ranges of the x-y
// graph (xmin, xmax, ymin, ymax), the t-x graph (tmin, tmax, xmin, xmax) or
// the t-y graph (tmin, tmax, ymin, ymax), or xmin, xmax and the middle y.
// Default proposes the initial view for the graph area's height. The
// caller's values change only when OK finds the entries valid.
#pragma once

#include "apps/graph/ViewWindow.h"
#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "core/SCReal.h"

class QDOBCDEdit;

class PPViewWindowDialog : public QDAutoFitDialog {
public:
    static constexpr unsigned short kDefaultId = 1034;

    // mode 0 the x-y graph, 1 t-x, 2 t-y; heading a message shown as a
    // first row (0 for none); fourth null: the third value is the middle y.
    PPViewWindowDialog(int mode, int heading, SCReal* first, SCReal* second, SCReal* third, SCReal* fourth,
                       int fullHeight);

    unsigned short Message(const KitMessage& m) override;
    // The fields' own checks, then 407 for a minimum not below its maximum
    // and 410 for a first range narrower than 1E-4, shown before answered.
    unsigned short ValidateItems() override;

    SCReal* targets[4] = {};
    QDOBCDEdit* fields[4] = {};
    int fullHeight = 0;

private:
    void ShowDefaults();
};

// Runs the dialog modally: 1002 after OK with the entered values in the
// targets, else 1003 with the targets as they were.
int OnPPViewWindowDialog(int mode, int heading, SCReal* first, SCReal* second, SCReal* third, SCReal* fourth,
                         int fullHeight);

// The y rows of the picture plot's graph area at full height and at half
// height, at the present virtual screen height.
int PPFullHeightRows();
int PPHalfHeightRows();

// Converts the y range of a view between the full-height graph area
// (toHalf nonzero: from full to half) and the half-height one, keeping the
// centre and the y step (with recompute the step is first taken from the
// range). Narrowing clamps bounds beyond 1E997.
void YViewWindowWiden2(_ViewWindow& view, int ignored, int toHalf, int recompute);

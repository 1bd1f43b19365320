// The two end points of a line to draw: x1, y1, x2 and y2, in a scrolling
// panel so that the four rows fit the low dialog of the sideways display.
#pragma once

#include "apps/shared/dialogs/InputDialogFields.h"

class KitWindow;

class LineInputDialog : public InputDialogFields {
public:
    LineInputDialog(obcd& x1, obcd& y1, obcd& x2, obcd& y2, short firstChar);

protected:
    int CheckAndWrite() override;

private:
    obcd* targets[4] = {};
    KitWindow* panel = nullptr;
};

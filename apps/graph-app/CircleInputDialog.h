// The centre and radius of a circle to draw: x, y and r.
#pragma once

#include "apps/shared/dialogs/InputDialogFields.h"

class CircleInputDialog : public InputDialogFields {
public:
    CircleInputDialog(obcd& x, obcd& y, obcd& r, short firstChar);

protected:
    int CheckAndWrite() override;

private:
    obcd* targets[3] = {};
};

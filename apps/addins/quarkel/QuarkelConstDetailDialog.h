// One constant in full: its name with the defining relation, its symbol,
// value and unit; closed with OK.
#pragma once

#include "mathedit/windows/QDDialog.h"

class QuarkelConstDetailDialog : public QDDialog {
public:
    explicit QuarkelConstDetailDialog(short index);

    short Index() const { return index; }

private:
    short index;
};

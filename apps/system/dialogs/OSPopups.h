// Two plain version popups: the mismatch notice (OK or "Ver.") and the
// update question (OK or Cancel). Either button ends them with its id.
#pragma once

#include "mathedit/windows/QDDialog.h"

class MismatchOSPopup : public QDDialog {
public:
    enum : unsigned short { OkId = 1002, VersionId = 1003 };
    MismatchOSPopup();
};

class OSupdatePopup : public QDDialog {
public:
    enum : unsigned short { OkId = 1002, CancelId = 1003 };
    OSupdatePopup();
};

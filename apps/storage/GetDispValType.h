// The type filter dialog of the variable manager: a drop-down list of the
// twelve filters (ALL first); the caller's byte gets the chosen code, 1
// when nothing was chosen.
#pragma once

#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitSignal.h"

class GetDispValType : public QDDialog {
public:
    enum : unsigned short { IdList = 2503 };
    static constexpr unsigned short MsgChosen = SignalType(IdList, 13);

    explicit GetDispValType(unsigned char* result);
    unsigned short Message(const KitMessage& m) override;

    unsigned char* result;
};

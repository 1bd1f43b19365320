// The variable manager's rename popup: the old name, "To:" and an empty
// field of at most 8 characters; OK hands the new name back (an empty
// field ignores OK).
#pragma once

#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitSignal.h"

class KitString;

class RenameWin : public QDDialog {
public:
    enum : unsigned short { IdField = 2503 };
    static constexpr unsigned short MsgFieldDone = SignalType(IdField, 13);

    // result holds size bytes; at most size - 1 of the name are copied.
    RenameWin(const char* title, const char* oldName, char* result, int size = 9);
    unsigned short Message(const KitMessage& m) override;

    char* result = nullptr;
    int size = 0;
    KitString* field = nullptr;
};

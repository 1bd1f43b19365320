// The folder choice dialog: a text, "To:" and a drop-down list (id 2503)
// of the main-memory folders, the current one shown first. The chosen
// folder's name (8 bytes) lands in the caller's 9-byte buffer.
#pragma once

#include "mathedit/windows/QDDialog.h"
#include "system/FolderDispList.h"
#include "toolkit/kit/KitSignal.h"

class KitComboBox;

class GetSelectedFolderName : public QDDialog {
public:
    enum : unsigned short { IdList = 2503 };
    // Signal 13 (a choice) of the list.
    static constexpr unsigned short MsgChosen = SignalType(IdList, 13);

    // allFolders also offers "library" and "eZet".
    GetSelectedFolderName(char* result, const char* title, const char* text, bool allFolders = false);
    ~GetSelectedFolderName() override;

    unsigned short Message(const KitMessage& m) override;

    char* result = nullptr;
    _FOLDERDISPLISTSTRUCT* list = nullptr;
};

// The folder chooser of the storage manager's copy and move.
class GetSelectedFolderName3 : public GetSelectedFolderName {
public:
    GetSelectedFolderName3(char* out, const char* title, const char* message, int allFolders)
        : GetSelectedFolderName(out, title, message, allFolders != 0) {}
};

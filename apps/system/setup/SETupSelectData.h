// The data picker: a folder and a list (kind 0) or picture (other kinds)
// in it. On OK the caller's two buffers (zeroed, 16 bytes or more) receive
// the 8-byte folder and variable names.
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitComboBox;
struct _FOLDERDISPLISTSTRUCT;

class SETupSelectData : public QDDialog {
public:
    static constexpr unsigned short FolderId = 2083;
    static constexpr unsigned short NameId = 2084;

    SETupSelectData(int kind, unsigned char* folderOut, unsigned char* nameOut);
    ~SETupSelectData() override;

    unsigned short Message(const KitMessage& m) override;
    int SetCurrentComboBox();
    // Fills the name list with the folder's variables of the kind; their count.
    int MakeValCombDisp(const unsigned char* folderName);
    void SetDataComboBox();

    KitComboBox* FolderBox() const { return folderBox; }
    KitComboBox* NameBox() const { return nameBox; }

private:
    int VariableType() const { return kind == 0 ? 0x0A : 0x4D; }

    int kind;
    unsigned char* folderOut;
    unsigned char* nameOut;
    _FOLDERDISPLISTSTRUCT* folders = nullptr;
    int folderCount = 0;
    KitComboBox* folderBox = nullptr;
    KitComboBox* nameBox = nullptr;
};

// The product's combo box for long choice lists: a closed one-line field
// (prompt and open button) over a drop-down borderless text list box fed by
// a contents source. The list box scrolls and takes the keys; the combo box
// opens, closes, shows the chosen line in its prompt and signals its parent
// (signal 8).
#pragma once

#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/KitSignal.h"

class KitComboBoxPrompt;
class KitComboBoxOpenButton;
class QDSoftKeyComboListBox;
class QDListBoxContents;

class QDComboBox : public KitWindow {
public:
    enum : unsigned short { IdOpenButton = 1000, IdList = 1001 };
    enum : unsigned short { MsgOpenClicked = SignalType(IdOpenButton), MsgLineChosen = SignalType(IdList) };

    QDComboBox(const KitRect& rect, unsigned short id, QDListBoxContents& contents);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void AddStatus(unsigned short bits) override;
    void DrawFrame(int fill) override;
    virtual void DrawBk(const KitRect& r);

    bool IsOpen() const { return fullRect.Height() == listHeight + 25; }
    void Open();
    void Close();
    void UpdatePrompt();

    KitComboBoxPrompt* prompt = nullptr;
    KitComboBoxOpenButton* openButton = nullptr;
    QDSoftKeyComboListBox* list = nullptr;
    short closedHeight = 26;
    short listHeight = 0;

private:
    void RedrawParent();
};

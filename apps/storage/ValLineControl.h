// One check-box line of the variable manager's lists: a folder record
// (name and variable count) or a variable record (name, type, size). The
// owning screen points the line at the records it shows on each refresh
// and sets the check, lock and found marks; a tap in the check area
// toggles the check (signals 9 and 10), a tap elsewhere selects the line
// (11, or 8 when it was selected already: "open").
#pragma once

#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitTextThing.h"

struct _FOLDERDISPLISTSTRUCT;
struct _VALDISPLISTSTRUCT;

class ValLineControl : public KitButton, public KitTextThing {
public:
    enum : unsigned char { TypeValLine = 14 };
    enum : unsigned char { SignalChosenAgain = 8, SignalChecked = 9, SignalUnchecked = 10, SignalSelected = 11,
                           SignalUnselected = 12 };
    static constexpr short CheckArea = 26;

    ValLineControl(const KitRect& rect, _FOLDERDISPLISTSTRUCT* folder, unsigned short id, unsigned short style);
    ValLineControl(const KitRect& rect, _VALDISPLISTSTRUCT* variable, unsigned short id, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    // notify 1 sends the signals.
    virtual void SetSelected(int selected, int notify);
    virtual bool IsSelected() { return selected != 0; }
    virtual void SetChecked(int on) { checked = on ? 1 : 0; }
    virtual void SetLockMark(int on) { lockMark = on ? 1 : 0; }
    virtual void SetFoundMark(int on) { foundMark = on ? 1 : 0; }
    virtual bool IsChecked() { return checked != 0; }
    void UnselectSiblings();

    _FOLDERDISPLISTSTRUCT* folderRecord = nullptr;
    _VALDISPLISTSTRUCT* variableRecord = nullptr;
    int lockMark = 0;
    int foundMark = 0;
    int checked = 0;
    int variableForm = 0;
    // Kept apart from the status word, whose bit 0x0004 lets the pen find
    // the line.
    int selected = 0;

private:
    void Init();
    const char* RecordName() const;
};

class KitVScroll;

// The lines of a manager screen: a window over area with the scroll bar
// (scrollId, 24 pixels wide) at its right edge and count lines of 24
// pixels (ids 1 to count) into lines; variableForm chooses the form.
// Answers the scroll bar.
KitVScroll* AddValLines(KitThing* screen, const KitRect& area, int count, bool variableForm, unsigned short scrollId,
                        ValLineControl** lines);

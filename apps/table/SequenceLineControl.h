// One line of the sequence editor: the formula of one sequence for the
// kind in use, with its check box, or one of its initial terms. The label
// ends in "=" while the line holds text and ":" while it is empty. EXE
// stores the line as its record; an emptied formula line deletes its
// formula record at once.
#pragma once

#include <string>

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/KitSignal.h"

class TabArrowMathWindowQD;

class SequenceLineControl : public KitWindow, public KitTextThing {
public:
    enum : unsigned char { TypeLineControl = 5 };
    enum : unsigned short { FormulaId = 2501, InitialId = 2502 };
    static constexpr unsigned short FormulaExe = SignalType(FormulaId);
    static constexpr unsigned short InitialExe = SignalType(InitialId);
    static constexpr short CheckBoxSize = 13;
    static constexpr short PageMargin = 26;
    static constexpr int MaxShownCharacters = 500;

    // kind 3136-3140, n 1-3, k 0 (formula) or 1-3 (initial term); text
    // calculator text or null.
    SequenceLineControl(const KitRect& rect, int kind, int n, int k, const char* text);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // Initial-term lines ignore it; checking needs a text that converts.
    virtual void SetChecked(int checked);
    virtual bool IsChecked() const { return checked != 0; }

    // Stores the line: 0, or 1 when it failed (shown when interactive).
    int Save(int interactive);

    int Kind() const { return kind; }
    int Number() const { return number; }
    int Initial() const { return initial; }
    bool HasText() const { return textFlag != 0; }
    const char* Label() const { return GetText(); }
    TabArrowMathWindowQD* Window() const { return window; }

private:
    void UpdateLabel();
    void Layout();
    void FitToWindow();
    int Exe();
    void ContentChanged();
    void ShowError(int code, int position);
    void FocusBelow();
    void FocusAbove();
    // Shows text again in the math window, scrolled back to its start.
    void ShowText(const std::string& text);

    int kind;
    int number;
    int initial;
    TabArrowMathWindowQD* window = nullptr;
    int textFlag = 0;
    int checked = 0;
};

// Opens the focus in window with everything selected.
void SequenceFocusSelected(TabArrowMathWindowQD* window);

// One line of an equation editor: an optional check box or radio button at
// the left, one or more labelled math windows stacked below each other, and
// an optional heading band above them. The line ticks itself when a window
// is accepted with content and unticks when its first window is emptied,
// and reports both to its editor by the line's id (its line number).
#pragma once

#include <string>
#include <vector>

#include "toolkit/widgets/QDFrameWindow.h"

class KitChoiceButton;
class LabeledMathWindow;

class QDEquationLineControl : public QDFrameWindow {
public:
    enum : unsigned char { TypeLineControl = 87 };
    static constexpr short HeadingHeight = 20;
    static constexpr unsigned short HeadingColour = 0x5ACB;

    // text and kind are not used: the documents set a heading afterwards
    // where they want one.
    QDEquationLineControl(const KitRect& rect, const char* text, unsigned short id, int kind);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    int HasDefaultFocus() override { return 1; }
    KitThing* GetDefaultFocus() override;

    void SetMath(int index, const char* label, const char* suffix, const char* math, bool plainLabel, bool valueOnly);
    void SetMathWindow(int index, LabeledMathWindow* window);
    void RemoveCheckOrRadio();
    // Puts a radio button in place of the check box.
    void UseRadioButton();
    LabeledMathWindow* GetMathWindow(int index) const;
    int GetMathIndex(const KitThing* window) const;
    int GetMathCount() const { return static_cast<int>(windows.size()); }
    KitRect GetMathWindowRect(int index) const;
    void ClearMath();
    void SetLabel(bool renumber);
    void ChangeId(unsigned short newId);
    bool IsSelected() const;
    void SetSelected(bool on);
    void UnselectSiblings();
    bool ValidateMathWindows();
    KitRect GetMathRect() const;
    void ResizeToFit();
    void PositionChildren();
    void SetHeading(const char* text, bool numbered);

    std::vector<LabeledMathWindow*> windows;
    KitChoiceButton* check = nullptr;
    std::string heading;
    unsigned char numberedHeading = 0;

private:
    bool FirstWindowEmpty() const;
    void Uncheck();
    short HeadingBand() const { return heading.empty() ? 0 : HeadingHeight; }
};

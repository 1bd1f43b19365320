// One line of the 3D graph editor: function n of the current sheet. A
// selection button (at most one line of a page is selected for drawing),
// the function's name ("z4=" with text, "z4:" empty), one math window for
// z = f(x, y) or three for the Xst, Yst and Zst parts of a parametric
// surface, and a sample of the surface's colours at the right. What the
// user confirms goes straight into main memory.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitWindow.h"

class TabArrowMathWindowQD;
struct StyleSetting;

class DDDLineControl : public KitWindow, public KitTextThing {
public:
    enum : unsigned char { TypeLineControl = 14 };
    enum : unsigned short { FirstId = 2501, SecondId = 2502, ThirdId = 2503 };
    static constexpr short kSelectWidth = 26;   // the selection button's area
    static constexpr short kIconWidth = 27;     // the colour sample's area
    static constexpr short kPageMargin = 26;
    static constexpr int kMaxShown = 500;
    static constexpr short kSurface = 3123;
    static constexpr short kParametric = 3124;

    // Texts in calculator characters (null: empty).
    DDDLineControl(const KitRect& rect, const char* a, const char* b, const char* c, int n, short kind,
                   uint16_t fill, uint16_t line);
    ~DDDLineControl() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    virtual bool IsSelected() const { return selected != 0; }

    // Stores the line's texts; 1 when a part failed (check: its error is
    // shown and the cursor placed), else 0. A text that does not convert
    // never replaces the stored one.
    int Save(int check);
    void SetSelected(int on);
    // Only an empty line changes kind.
    void TypeChange(short kind);
    void UnselectSiblings();
    // Opens the colour dialog as a tap on the colour sample does.
    void ColourDialog();

    int Number() const { return number; }
    short Kind() const { return kind; }
    uint16_t Fill() const { return fill; }
    uint16_t LineColour() const { return line; }
    bool HasText(int part) const { return hasText[part] != 0; }
    const char* Label() const { return GetText(); }
    const std::string& PartLabel(int part) const { return labels[part]; }
    TabArrowMathWindowQD* Window(int part) const { return windows[part]; }
    void SetSelectedField(int on) { selected = on ? 1 : 0; }

private:
    std::string Name(int part) const;
    void UpdateLabel(int part);
    void Place();
    void FitHeight();
    // Stores part with the line's record; 0 or the error (position set).
    int StorePart(int part, int* position);
    void ShowError(int part, int code, int position);
    void WriteSelectedFlag();
    void Exe(int part);
    void TextChanged(int part);
    void ResetToBookKind();
    bool Shown(int part) const { return part == 0 || kind == kParametric; }
    std::string RawText(int part) const;
    std::string ExpressionText(int part) const;
    // The neighbouring lines of the page, or null at either end.
    DDDLineControl* NextControl() const;
    DDDLineControl* PreviousControl() const;
    void Focus(int part);

    int number;
    short kind;
    int selected = 0;
    int hasText[3] = {};
    uint16_t fill, line;
    TabArrowMathWindowQD* windows[3] = {};
    bool windowAdded[3] = {};
    std::string labels[3];
};

// Answers the colour dialog in place of the user when set (tests): 1002
// with the setting changed, or another button.
extern int (*gDDDStyleDialog)(StyleSetting& setting);

// The area of a table window that holds its cells: the formula line on
// top, the heads and cells that the table lays out, a vertical bar for the
// rows and a horizontal bar for the function columns (none on a small
// sideways display), and the brackets drawn around the table's body.
#pragma once

#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitWindow.h"

class KitHScroll;
class KitVScroll;
class TableWindow;

// The prompt of table heads and cells.
class ScrollKitPrompt : public KitPrompt {
public:
    ScrollKitPrompt(const KitRect& r, const char* text, unsigned short id, unsigned short style,
                    KitColor* colour = nullptr, KitColor* selColour = nullptr, int shadowMode = 0,
                    unsigned short shadowColour = 0xE71C, SHADOW_TYPE shadowType = ShadowDown)
        : KitPrompt(r, text, id, style, colour, selColour, shadowMode, shadowColour, shadowType) {}
    // A pen press on a cell reports the cell to the area as its signal
    // (8), as the table's cell commands expect; a pen release goes to the
    // area (and on to the table, which takes drops).
    unsigned short Message(const KitMessage& m) override;
};

class TableScrollWindow : public KitWindow {
public:
    static constexpr unsigned short kHorizontalId = 2051;
    static constexpr unsigned short kVerticalId = 2052;
    static constexpr unsigned short kFormulaId = 2700;
    static constexpr unsigned short kBracketColour = 0x633F;

    TableScrollWindow(KitRect r, unsigned short style, short kind);
    ~TableScrollWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;

    int GetTableAreaHeight();
    // Sets both bars from the table's view.
    void CheckAutoScroll(TableWindow* table);
    // Takes the bars' positions into the parent table's view.
    void CheckAutoScroll();
    void DrawBrackets(KitThing* area);

    // A sideways display and an area below the sideways threshold.
    bool SmallSideway() const;
    static int SidewayThreshold();
    KitPrompt* Formula(int line) const { return line == 0 ? formula1 : line == 1 ? formula2 : formula3; }
    KitHScroll* HorizontalBar() const { return horizontal; }
    KitVScroll* VerticalBar() const { return vertical; }
    bool HorizontalShown() const { return horizontalAttached != 0; }
    TableWindow* Table() const;

private:
    void PlaceChildren(bool building);
    KitPrompt* MakeFormula(const KitRect& r);

    KitHScroll* horizontal = nullptr;
    KitVScroll* vertical = nullptr;
    KitPrompt* formula1 = nullptr;
    unsigned char horizontalAttached = 0;
    KitPrompt* formula2 = nullptr;
    KitPrompt* formula3 = nullptr;
    short kind;
};

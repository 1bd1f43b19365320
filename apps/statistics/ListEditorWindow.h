// The list editor's grid: up to 99 columns, each showing a main-memory list
// named in "LISTSYS", with a name row, numbered element rows (1 to 9999) and
// the "Cal" formula row. It shows only what main memory holds: every refresh
// reads the elements again. The input line below it (its parent) does the
// typing; the application window issues the commands.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/stat-engine/ListData.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitWindow.h"

class KitHScroll;
class KitVScroll;
class KitPrompt;
struct KitScrollInfo;

class ListEditorWindow : public KitWindow {
public:
    static constexpr short kColumns = 99;
    static constexpr short kSlots = 35;
    static constexpr short kRows = 99;
    static constexpr short kNameRow = 0;
    static constexpr short kLastElement = 9999;
    static constexpr short kFormulaRow = 10000;
    static constexpr unsigned short kHorizontalId = 2001;
    static constexpr unsigned short kVerticalId = 2002;
    static constexpr unsigned short kFirstFormulaId = 240;
    static constexpr unsigned short kFirstNameId = 275;
    static constexpr unsigned char kModuleType = 212;
    // Keys the grid answers.
    static constexpr unsigned short kKeyClear = 600;
    static constexpr unsigned short kKeyUp = 606;
    static constexpr unsigned short kKeyDown = 607;
    static constexpr unsigned short kKeyLeft = 608;
    static constexpr unsigned short kKeyRight = 609;
    // What the grid asks of the input line that holds it.
    static constexpr unsigned short kMsgCommitEntry = 1784;
    static constexpr unsigned short kMsgRefocus = 1800;
    static constexpr unsigned short kMsgShowInputCell = 1816;
    static constexpr unsigned short kMsgClearRequest = 47;

    ListEditorWindow(KitRect r, short width, short column, short line);
    ~ListEditorWindow() override;

    void Resize(KitRect r) override;
    void Draw() override;
    unsigned short Message(const KitMessage& m) override;

    void ReCell(bool keepFocus);
    void ReDraw();
    void SetDatas();
    bool SetInputData(short column, short line, bool draw);
    void ReDrawLineNo(bool draw);
    void InputtingElementDisplay();
    bool NowInputtingElementDisplay(short column, short line);
    int IsRevercePositionIndicate();
    void DispPositionMove(bool redraw);
    void AutoMoveFocus(bool force);
    void ForcusOff();
    bool MovePosition(int key, bool redraw);
    void TouchCell(short column, short line);
    int GetMaxLine();
    void CellInpData(short column, const char* text);
    void GetCellDataMCS(short column);
    // The formula of a column, null for none.
    const char* CellFormula(short column) const;
    void ListDataDraw(short column, bool all);
    void ListDataDrawLine(short x);
    void DeleteMCSCheck();
    bool EmptyListCheck(bool keepColumn, bool resultWhenUnnamed, bool alwaysCheck);
    bool CheckBaseList(short column);
    // A matrix of numbers dropped on the grid, as "[[1,2][3,4]]", goes into
    // the first run of as many empty lists among list1 to list6 as it has
    // columns. The text is read as numbers only, never evaluated; any other
    // text changes nothing. More than 6 columns, or no empty run, gives 9.
    // Answers whether a text was dropped.
    bool DropManagement();
    // The columns of the matrix into list1-list6 as said: 0 or the error.
    int MatToListMCS(const std::vector<std::vector<obcd>>& rows);

    short Column() const { return column; }
    short Line() const { return line; }
    void SetPosition(short c, short l) {
        column = c;
        line = l;
    }
    short Width() const { return width; }
    // Width 2, 3 or 4 (any other counts as 4) with the visible columns
    // counted again; the caller runs the layout pass (ReCell).
    void SetWidth(short w);
    // The first visible line and the vertical maximum (raised to fit the
    // view); the first visible column and the horizontal maximum.
    void SetLines(short first, short maximum);
    void SetColumns(short first, short maximum);
    // The horizontal maximum that the columns in "LISTSYS" call for.
    short HorizontalMaximumFromColumns() const;
    // Every column forgets its formula (the record is the caller's).
    void ClearFormulas();
    short VisibleColumns() const { return visibleColumns; }
    short VisibleLines() const { return visibleLines; }
    short FirstColumn() const;
    short FirstLine() const;
    KitHScroll* HorizontalBar() const { return horizontal; }
    KitVScroll* VerticalBar() const { return vertical; }
    // The shown things: visible column x (0-34), visible row y (0-98).
    KitPrompt* NameCell(int x) const { return columnSlots[x].name; }
    KitPrompt* FormulaCell(int x) const { return columnSlots[x].formula; }
    KitPrompt* DataCell(int x, int y) const { return columnSlots[x].data[y]; }
    KitPrompt* LineNumber(int y) const { return lineNumbers[y]; }

    bool messagesAllowed = true;
    bool errorPending = false;

private:
    struct Slot {
        KitPrompt* name = nullptr;
        KitPrompt* formula = nullptr;
        std::array<KitPrompt*, kRows> data{};
        char nameText[11] = {};
        char formulaText[23] = {};
        std::array<std::array<char, 23>, kRows> dataText{};
    };

    // The shown thing of a position, null when it is not on screen.
    KitPrompt* CellAt(short column, short line) const;
    short ScrollLines() const;
    void PlaceCells();
    void SetHorizontal(short maximum, short current);
    void SetVertical(short maximum, short current);
    void Refocus(bool showedMark);
    void TellInputLine(unsigned short type);
    void Repaint();
    bool IsActiveModule() const;

    std::array<std::optional<std::string>, kColumns> formulas;
    short visibleColumns = 0;
    short visibleLines = 0;
    short width = 4;
    KitHScroll* horizontal = nullptr;
    KitVScroll* vertical = nullptr;
    ListData work;
    short column = 1;
    short line = 1;
    std::unique_ptr<std::array<Slot, kSlots>> slotStore;
    std::array<Slot, kSlots>& columnSlots;
    std::array<KitPrompt*, kRows> lineNumbers{};
    std::array<std::array<char, 7>, kRows> lineText{};  // room for any short
    KitPrompt* calLabel = nullptr;
};

// The list editor as an application window (module type 212): the grid
// with its input line, the settings, SetGraph, Calc and Edit menus, the
// toolbar and the status bar. Its state lives in the statistics records and
// the set-up flags 6 (width) and 24 (automatic view window), so a window
// opened again shows the same columns and width.
#pragma once

#include "toolkit/widgets/QDModuleWindow.h"

class ListEditorChild;
class ListEditorWindow;
class QDMultiButton;

class ListEditorWindowMW : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 212;
    // Command ids of the menus and the toolbar; an item with id k sends
    // 128 + 16 k + 8 (plain), 9 and 10 (check on, off) or 11 (radio).
    enum : unsigned short {
        kWindowAutoOn = 1115,
        kWindowAutoOff = 1116,
        kSetting = 1411,
        kStatGraph1 = 1410, // StatGraph n is 1411 - n
        kGraphFunction = 1401,
        kPreviousReg = 1400,
        kOneVariable = 1313,
        kTwoVariable = 1312,
        kLinearReg = 1311, // then 1310 down to 1301: types 4 to 13
        kLogisticReg = 1301,
        kDispStat = 1300,
        kTest = 3200,
        kInterval = 3201,
        kDistribution = 3202,
        kInvDistribution = 3211,
        kOpenList = 1104,
        kCloseList = 1103,
        kOpenCSV = 1412,
        kSaveCSV = 1413,
        kCSVFormat = 1414,
        kJumpTop = 1114,
        kJumpBottom = 1113,
        kSortAscending = 1112,
        kSortDescending = 1111,
        kDeleteCell = 1102,
        kDeleteColumn = 1101,
        kDeleteList = 1100,
        kInsertCell = 1109,
        kCopy = 1027,
        kSelectAll = 1030,
        kClearAll = 1105,
        kStatDraw = 2002,
        kModYEditor = 2001,
        kModRunCas = 2000,
        kApprox = 2012,
        kStatSetup = 2008,
        kVWindow = 2003,
        kWidth2 = 2020,
        kWidth3 = 2021,
        kWidth4 = 2022,
        kDelCell = 2009,
        kDelColumn = 2010,
        kInsCell = 2007,
        kSortA = 2005,
        kSortD = 2006,
    };

    // Every opener passes width 0 (the width setting chooses), column 1 and
    // line 1.
    ListEditorWindowMW(KitRect r, QDMainFrame* frame, short width = 0, short column = 1, short line = 1);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void OnGetFocus() override;
    void OnLoseFocus() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void AddStatusBarFields(KitStatusBar*) override {}

    // The width button, the menus' checks and the status bar brought in
    // step with the records and the set-up flags.
    void ResetSwitchs();
    // The check of the SetGraph item of "STATSYS" entry 0 ("Previous Reg")
    // or 1-9 ("StatGraph1"-"StatGraph9").
    void SetMenuGraphOnOff(int entry, bool on);
    // Builds the statistical graphs and opens the statistics graph window
    // in the frame's other half.
    void OnGraph();
    // Edit > CSV: the lists of the columns read from a CSV file of the
    // storage drive (ListEditorCSV.cpp) and written to one.
    void OpenCSV();
    void SaveCSV();
    // What Clear All does once the user agreed: list1-list6 empty, the
    // records, formulas and results reset, the grid at its start.
    void ResetLists();
    // The same but for list1-list6, which Open CSV has just filled.
    void ResetRecordsAndGrid();
    // After a program changed lists under the window: any cell entry
    // ended, the cells read again and drawn.
    void ListsChanged();
    // The cursor on the first cell of the first column, scrolled there and
    // shown.
    void MoveToFirstCell();

    ListEditorChild* Body() const { return body; }
    ListEditorWindow* Grid() const;
    QDMultiButton* WidthButton() const { return widthButton; }

private:
    void Activate();
    void SettingsChanged(unsigned short what);
    // Redraws every cell and puts back the input mark, or the focus, as
    // after a width change.
    void RestoreMarkOrFocus();
    // Focus on the current cell, the prompt, the cells redrawn and the grid
    // drawn.
    void Finish();
    void DrawGrid();
    void ScrollIntoView(bool redraw);
    // True when the current column shows a list.
    bool HasList() const;
    // HasList, and a locked list shows "Locked or Protected" and answers
    // false.
    bool UnlockedList() const;
    void CancelEntry();

    void OpenList();
    void CloseList();
    void JumpTop();
    void JumpBottom();
    void Sort(bool ascending);
    void DeleteCell();
    void DeleteColumn();
    void DeleteListVariable();
    void InsertCell();
    void Approx();
    void SetWidth(short width);
    void ClearAllLists();
    void StatGraphSettings();
    void Calculate(int type);
    void ShowLastResults();
    void SetEntryDrawn(int entry, bool on);
    void Copy();
    void SelectAll();

    QDMultiButton* widthButton = nullptr;
    bool graphInPreparation = false;
    bool notCurrent = false;
    bool firstActivation = true;
    bool inputLineCleared = false;
    ListEditorChild* body = nullptr;
};

// Calls f with each list editor shown in the running frame.
void ForEachListEditor(void (*f)(ListEditorWindowMW*));

// The list editor over r in frame, as the launcher and the window switch
// open it.
QDModuleWindow* CreateListEditorWindow(const KitRect& r, QDMainFrame* frame);

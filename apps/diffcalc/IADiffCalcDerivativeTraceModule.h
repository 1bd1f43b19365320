// The D Trace tab's module (type 196): a number table of x with f, f' and
// f'' (as the table-change choice says) over the view window's x range,
// beside the graph tracing the same functions. The table's current row and
// the trace move together; start and end always follow from the view
// window and the step ("iadctipt").
#pragma once

#include <cstdint>

#include "apps/diffcalc/IADiffCalcBaseWindow.h"
#include "apps/table/TableWindow.h"
#include "core/QDString.h"
#include "numbers/obcd.h"

class IADiffCalcDocument;
class IADiffCalcNoteBook;
class IADiffCalcDerivativeTraceMenu;

// The empty page of the D Trace tab.
class IADiffCalcDerivativeTraceWindow : public IADiffCalcBaseWindow {
public:
    using IADiffCalcBaseWindow::IADiffCalcBaseWindow;
};

class IADiffCalcDerivativeTraceModule : public TableWindow {
public:
    static constexpr short kNoteBookHeight = 27;
    enum : unsigned short { Change1 = 3313, Change2 = 3314, Change3 = 3315 };

    IADiffCalcDerivativeTraceModule(const KitRect& rect, QDModuleWindow* owner, IADiffCalcDocument* document,
                                    QDMainFrame* frame, int* error);
    ~IADiffCalcDerivativeTraceModule() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void UpdateMenu() {}

    void LoadMcsData();
    int SaveMcsData();
    // 0, or an error (the table could not be built and the module closes).
    int ChangeTable(unsigned short command);
    int SetTableRangeVariable();
    // The first and last multiples of the step inside the stored view
    // window, written as start and end: 0, -1 when step or window cannot
    // be read, or the write's error (4 for a full memory).
    int UpdateTableInput(obcd* start, obcd* end, obcd* step);
    void SetTableScrollPostion();
    void SetTableScrollPostion(const obcd& start, const obcd& end, const obcd& step, bool recount);
    void ShowTableInput();
    void AddFormula(int mask);
    // 0 with the row distance to the row of x; -1 for an undefined x, -2
    // when no row holds x.
    int GetMovePos(short* distance, const obcd& x);
    int MoveTableCursor(int distance);
    int CheckTableIndex(short key);
    int TableShiftKey(const KitMessage& m);

    int CurrentRow() const { return currentRow; }
    int RowCount();
    obcd RowX(int row);
    IADiffCalcDerivativeTraceMenu* Menu() const { return menu; }

private:
    void Centre(int rows);
    int SaveCursorX();
    void SendRow(unsigned short second);
    void OnKey(const KitMessage& m);

    IADiffCalcDocument* document = nullptr;
    IADiffCalcNoteBook* notebook = nullptr;
    IADiffCalcDerivativeTraceMenu* menu = nullptr;
    int savedDerivativeFlag = 0;
    QDString function;
    QDString oldFunction;
    int currentRow = 1;
    bool shownOnce = false;
};

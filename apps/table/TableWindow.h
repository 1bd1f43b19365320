// The number table (module type 205): x and the ticked graph functions of
// the current sheet, or expressions dropped on it, computed over a range or
// a list into a matrix of "system", one row per value of the variable, one
// group of columns per function (with derivative columns when the set-up
// asks). The matrix is the table: drawing, scrolling and the cursor read
// it, so the table outlives the window and is rebuilt only on command or
// after main memory changed. The other tables derive from this class and
// pick their matrix, range and layout through the table kind.
#pragma once

#include <cstdint>
#include <vector>

#include "core/QDString.h"
#include "numbers/obcd.h"
#include "toolkit/widgets/QDModuleWindow.h"

class GraphFunction;
class GraphStatusBar;
class KitPrompt;
class GraphWindow;
class QDMainFrame;
class QDResizableLineEdit;
class TableScrollWindow;

class TableWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 205;
    enum : int { KindNumber = 205, KindDerivative = 197, KindDerivativeTrace = 196, KindSummary = 218,
                 KindRecursion = 3003 };
    static constexpr int kMaxRows = 9999;
    static constexpr int kMaxFunctions = 32;
    static constexpr unsigned short kRebuild = 3114;
    static constexpr short kEntryLineHeight = 24;
    static constexpr unsigned short kFirstCellId = 1100;

    TableWindow(KitRect rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame, int kind);
    ~TableWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void OnGetFocus() override;
    void OnLoseFocus() override;
    // The functions changed while another window had the keys: a table
    // built is built anew now, as on getting the focus, so that it shows no
    // values of a function as it was.
    void RefreshChangedFunctions();
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // Rebuilds the function list from the ticked functions of the current
    // sheet: 0, or 49 (none ticked) / 117 (ticked of another type).
    virtual int SetFunction();
    // Function index of a function column (1-based, variable excluded).
    virtual int TableConvert(int column);
    // First column (1-based) of function index.
    virtual int TableConvertR(int index);
    virtual void ShikiDispT(int column, unsigned short colour);
    virtual void DispTableSub(int column, unsigned char* text);
    virtual int TableWidth(unsigned flags, int derivative);
    // The stored size; 1 row and 2 columns and 4 when it cannot be read.
    virtual int GetMatSize(int& rows, int& columns);
    virtual void DispTable();
    // Computes and stores the whole table: 0 or the error (no matrix then).
    virtual int SetTable();
    virtual int TableKey(const KitMessage& m);
    virtual void TableCursor(short key, int rows, int columns);
    virtual void CreateTable();
    virtual void ClearTable();

    void DeleteAllGraph();
    // Appends unless 32 are held; the count before the call.
    int AddGraph(GraphFunction* f);
    void SetScrollWindowTopMargin(unsigned short margin);
    // One row (1-based) of the named matrix of "system", or of the number
    // table's. The first failing evaluation deletes the window's matrix.
    int TableDataCalc(const unsigned char* name, obcd& x, int row);
    int TableDataCalc(obcd& x, int row);
    static int GetTableData(const unsigned char* name, int row, int column, obcd& out);
    int SetTableData(int row, int column, const obcd& v);
    static int SetTableData(const unsigned char* name, int row, int column, const obcd& v);
    int GetMatBCD(int row, int column, obcd& out);
    int GetMatType(int row, int column);
    void UpdateMenu();

    // Row commands Add (3116), Insert (3117) and Delete (3118).
    void TableRowOperation(int id);
    // Writes the cursor column into the list; 0, or 1 after an error shown.
    int ListMemory(const unsigned char* folder, const unsigned char* name);
    int GraphWindowCloseEvent();
    void SendMessage(int function, int row, int flag);
    QDModuleWindow* GetWindow(int type);
    // The table's plot in the graph window beside drawn again, a linked
    // trace going on over it.
    void GraphRedraw();
    // The found points of the graph window beside that stand for rows move
    // with a row inserted at the cursor.
    void IncRowMax();
    // The found point of the deleted row (from 1) goes, the later ones move
    // up with their rows.
    void DeleteRowPoint(int row);
    // No found point stands for a row any more (the rows are built anew or
    // deleted).
    void ForgetRowPoints();
    // An expression dropped on the number table (calculator text) becomes
    // one more function and the table is built again: 0, or the error
    // shown (the table cleared).
    int DropText(const QDString& text);

    int Kind() const { return kind; }
    int FunctionCount() const { return functionCount; }
    GraphFunction* Function(int i) const { return i >= 0 && i < functionCount ? functions[i] : nullptr; }
    bool Derivative() const { return (flagWord & 2) != 0; }
    const char* MatrixName() const { return matrixName; }
    TableScrollWindow* ScrollArea() const { return scrollArea; }
    QDResizableLineEdit* EntryLine() const { return entryLine; }
    // The matrix row (1-based) under the cursor.
    int CursorRow() const { return firstRow + cursorRow - 1; }
    // The matrix column (0-based) under the cursor.
    int CursorColumn() const { return onVariable ? 0 : firstColumn + cursorColumn - 2; }
    bool HasMatrix() const;
    // The head of view column c (0 = variable) and its cell in view row r
    // (1-based); null where none is laid out.
    KitPrompt* HeadPrompt(int c) const;
    KitPrompt* CellPrompt(int c, int r) const;
    void DeleteMatrix();

    // Layout, then the view (all 1-based).
    int visibleColumns = 2;
    int visibleRows = 5;
    int columnWidth = 44;
    int rowHeight = 18;
    int firstRow = 1;
    int firstColumn = 1;
    int cursorColumn = 1;
    int cursorRow = 1;
    int storedRows = 1;
    int storedColumns = 1;
    int onVariable = 1;
    obcd summaryValue{};
    int pending = 0;
    // The functions changed while the keypad hid the table.
    unsigned char refreshWhenShown = 0;
    unsigned char layoutDerivative = 0;
    unsigned char formulaFlags = 0;
    uint16_t flagWord = 0;
    unsigned short digitsPerCell = 9;
    int focusLost = 1;
    unsigned char sidewayPending = 0;
    unsigned short topMargin = 0;
    // The last range read by SetTable.
    obcd start{}, end{}, step{};

protected:
    // The graph-item kind flags for set-up flag 31's value (0 for none).
    static unsigned KindFlagsForType(int type);
    int RowCalc(const char* matrix, obcd& x, int row);
    void DispTable(bool retry);
    void ResetView();
    void ShowError(int code);
    // Display text of a cell, per the set-up's number format.
    void FormatCell(obcd& v, char* out, int size);
    int ListInput(int width, int count);
    int RangeInput(int width, int count);
    void Command3186(const KitMessage& m);
    void TouchCell(const KitMessage& m);
    void TableToList();
    void ShowCurrentRow();

    QDString rangeNames[3];
    TableScrollWindow* scrollArea = nullptr;
    QDResizableLineEdit* entryLine = nullptr;
    GraphFunction* functions[kMaxFunctions] = {};
    int functionCount = 0;
    int kind = KindNumber;
    char folder[9] = "system";
    char matrixName[9] = {};
    // The prompts CreateTable laid out, by view column.
    std::vector<KitPrompt*> heads;
    std::vector<std::vector<KitPrompt*>> cells;
};

// The kinds of column a function's graph kind gives (for heads and the
// formula line): 0 y=f(x), 1 x=f(y), 2 parametric, 3 polar.
int TableGraphKind(unsigned kindFlags);

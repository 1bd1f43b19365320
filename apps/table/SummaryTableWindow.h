// The summary table (module type 218): the table of variation of one
// function of x, the first function ticked in the graph editor or an
// expression dropped on the window. Its columns are a title column, then
// the x values of the critical-point search and the open intervals between
// them; its rows x, f'(x), f''(x) when the set-up asks, and f(x). The table
// is the matrix "summary" of "system", each logical column two matrix
// columns: a text element and a value element.
#pragma once

#include <vector>

#include "apps/table/TableWindow.h"
#include "core/QDString.h"

class SummaryTableWindow : public TableWindow {
public:
    static constexpr unsigned char kSummaryModuleType = 218;
    static constexpr unsigned short kFirstTitleId = 1200;
    static constexpr unsigned short kCursorMessage = 50056; // the signal of 3120
    static constexpr unsigned short kBlue = 0x633F, kRed = 0xF986;

    SummaryTableWindow(KitRect rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame);
    ~SummaryTableWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void OnGetFocus() override;
    void OnLoseFocus() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    int TableConvert(int column) override;
    int TableConvertR(int index) override;
    int TableWidth(unsigned flags, int derivative) override;
    // Rows and logical columns of the matrix (0), or the title column alone
    // (4).
    int GetMatSize(int& rows, int& columns) override;
    void DispTable() override;
    // The number table at the summary's points (G-Plot).
    int SetTable() override;
    int TableKey(const KitMessage& m) override;
    void CreateTable() override;
    void ClearTable() override;

    // The first ticked function of the current sheet: 0, 49 or 117.
    int Set_Function();
    // Builds the matrix from the function text: 0 or the error to show.
    int CalcTable();
    // Element of the matrix at a 1-based row and logical column: the value
    // formatted for a cell ("Error" for an error value) when formatted is
    // set, else the text element; empty when unreadable.
    QDString GetTableData(int row, int column, int formatted);
    // The value element; error value 3 when unreadable.
    void GetTableData(int row, int column, obcd& out);
    // Writes the text and the value (error value 3 for null) at a 0-based
    // row and logical column: 0 or 4.
    int SetTableData(int row, int column, const QDString& text, const obcd* value);
    // Hands x to a graph window beside the table: flag 0 a cursor move, 1
    // leaving with Escape.
    void SendMessage(obcd& x, int flag);
    // text cut to fit width pixels, with the continuation mark.
    static QDString CutData(const QDString& text, short width);
    static void FindBestCellWidth(int& width, unsigned short& digits, int columns, int available);
    // An expression dropped on the window (calculator text) becomes the
    // function, and the table is built for it: 0, or 1 after the error was
    // shown.
    int DropFunction(const QDString& text);

    bool HasSummary() const;
    bool IsPointColumn(int logical) const { return ((logical - undefinedWindow) & 1) != 0; }
    // The cell of view column c and view row r (1-based); null where none.
    KitPrompt* SummaryCell(int c, int r) const;

    QDString functionText, derivative1Text, derivative2Text;
    int undefinedWindow = 0;
    unsigned char sidewayTurn = 0;
    bool buildingNumberTable = false;

private:
    int Rebuild(int fromStep);
    void TouchSummaryCell(const KitMessage& m);
    void TouchTitle(unsigned short id);
    void SendCursorValue();
    bool DroppedFunction() const;
    QDString RowTitle(int row) const;
    int WriteInterval(int column, const obcd& a, const obcd& b, int afterLast, const obcd& hi);
    int WritePoint(int column, const QDString& element);

    std::vector<std::vector<KitPrompt*>> summaryCells;
};

// The grid view of a sheet: column letters along the top, row numbers down
// the left, the cells, the cell cursor and the selection, and scroll bars.
// Every text is drawn with one prompt that is added, drawn and removed for
// each label and cell, so no widget exists per cell. Highlights are drawn
// by inverting pixels: every change of what they show happens between an
// erasing and a drawing call of DrawSelectionAndCursor.
//
// Keys: a drawable key opens the entry line of the spreadsheet window on
// the cursor cell (text echo: the grid keeps the focus and the typed keys
// go into the entry line), EXE accepts and moves the cursor, ESC gives the
// typed text back, the arrows move the cursor.
#pragma once

#include "apps/spreadsheet/QDCellRange.h"
#include "mathedit/windows/SCWindowWithPMode.h"
#include "core/streams/QDDocument.h"

class EllipsisPrompt;
class QDClipboard;
class QDSpreadSheetClipboard;
class QDSpreadSheetFormatVisitor;
struct StyleSetting;
class QDHScroll;
class QDSpreadSheetDocument;
class QDSpreadSheetHeader;
class QDSpreadSheetRowIterator;
class QDVScroll;
class SheetCell;
class SheetDataCell;
class SheetEditOwner;

// The number of separate markings that may exist at once.
extern int SS_EDITOR_SEPARATE_MAX;

class SpreadSheetWindow : public SCWindowWithPMode {
public:
    static constexpr int kRowHeaderWidth = 40;
    static constexpr int kColumnHeaderHeight = 22;
    static constexpr int kScrollBarSize = 25;
    static constexpr int kScrollBarStrip = 26;
    static constexpr unsigned short kGridLineColour = 0x8410;
    static constexpr unsigned short kHeaderColour = 0xC618;
    static constexpr unsigned short kHeaderLabelColour = 0x5ACB;
    static constexpr unsigned short kVScrollId = 1000;
    static constexpr unsigned short kHScrollId = 1001;
    // Interaction modes by Id().
    static constexpr int kTextEchoMode = 6;

    SpreadSheetWindow(KitRect rect, QDSpreadSheetDocument* doc);
    ~SpreadSheetWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;

    QDSpreadSheetDocument* Document() const;
    void SetDocument(QDSpreadSheetDocument* doc);
    void Reset();
    // Recalculates the sheet, then draws it again.
    void EvaluateSheet();
    void Redraw(bool posted);

    // Geometry (screen pixels).
    void SetGridRect();
    void ComputeLastVisibleCell();
    void SizeScrollBars();
    void ToggleScrollBars(bool on);
    void UpdateScrollBars();
    int RowHeight(int row) const;
    int ColWidth(int col) const;
    int ColLeft(int col) const;
    int ColRight(int col) const { return ColLeft(col) + ColWidth(col); }
    int RowTop(int row) const;
    int RowBottom(int row) const { return RowTop(row) + RowHeight(row); }
    int ColFromX(int x) const;
    int RowFromY(int y) const;
    KitRect RectFromCell(const QDCellReference& c) const;
    KitRect OnScreenRectFromCell(const QDCellReference& c) const;
    KitRect GetScreenRect(const QDCellReference& a, const QDCellReference& b) const;
    QDCellReference CellFromPoint(const KitPoint& p) const;

    // Cursor and scrolling.
    void SetCellCursor(QDCellReference c, bool scroll);
    void SetCursorOn(const QDCellReference& c);
    void MoveCursor(const QDCellReference& delta);
    void AdvanceCursor();
    void MoveCursorUp() { MoveCursor(QDCellReference(-1, 0)); }
    void MoveCursorDown() { MoveCursor(QDCellReference(1, 0)); }
    void MoveCursorLeft() { MoveCursor(QDCellReference(0, -1)); }
    void MoveCursorRight() { MoveCursor(QDCellReference(0, 1)); }
    QDCellReference GetCursor() const;
    SheetDataCell* GetCursorCell() const;
    const QDCellRange& GetSelection() const { return selection; }
    const QDCellRange& GetPreSelection() const { return preSelection; }
    void ToggleSelection(bool on);
    bool ScrollGrid(int row, int col);
    bool ScrollIntoView(const QDCellReference& c);
    void NotifyCursorChanged();
    void NotifySelectionChanged();

    // Cell access and formats.
    SheetCell* GetCell(const QDCellReference& c) const;
    SheetCell* SafeGetCell(const QDCellReference& c) const;
    short GetJustify(const QDCellReference& c) const;
    bool GetBold(const QDCellReference& c) const;
    bool GetDecimal(const QDCellReference& c) const;
    bool GetEvalMode(const QDCellReference& c) const;
    static short GetDisplayJustification(const SheetDataCell* cell);

    // Drawing.
    void DrawGrid();
    void DrawColumnHeader();
    void DrawRowHeader();
    void DrawHeaderCell(const KitRect& r, const char* label, unsigned short textColour);
    void DrawDocument();
    // One row drawn from right to left, so a text runs on over the empty
    // cells to its right.
    void DrawRow(int lastColumn, QDSpreadSheetRowIterator& row, const KitRect& rowRect, const SheetCell* rowFormat);
    bool DrawCell(KitRect r, int& limit, SheetDataCell* cell, const SheetCell* rowFormat,
                  const SheetCell* columnFormat);
    void DrawSelectionAndCursor();
    void InvertSelection();
    void InvertCursor(const QDCellReference& c, int style);
    void SetActiveJustification(short j);

    // The bridge to the entry line of the spreadsheet window.
    // The window whose entry line edits the grid's cells, or null.
    SheetEditOwner* EditOwner() const;
    bool InTextEchoMode();
    void SetDefaultMode();
    void SetTextEchoMode();
    // The entry line hands its edit to the grid (a cell tapped while a
    // formula is typed there): typing and picks go on into its text.
    void ContinueEditInTextEcho();
    // The idle mode while the grid has the focus (or lost it during an
    // edit): data dragged over it from another window shows the drop
    // cursor and is pasted where the pen is lifted. Current at once.
    void SetWaitForDropMode();
    bool IsWaitForDropMode();
    void ActivateEdit();
    // The cell's edit opened (in text-echo mode) with text typed into it.
    void PasteEdit(const char* text);
    bool AcceptEdit();
    void DeactivateEdit();

    // Pen input, selection and the commands on cells
    // (SpreadSheetWindowInput.cpp).
    static constexpr int kSelectMode = 1;
    static constexpr int kDragMode = 3;
    static constexpr int kWaitForDropMode = 4;
    static constexpr int kResizeMode = 5;
    int GetSpreadSheetModeId();
    bool IsDraggingMode();
    // The mode for a press: resize on a column boundary of the letters row,
    // drag inside the selection, else the select mode takes it.
    bool CheckModeChange(const KitPoint& p);
    // The column whose right boundary is within 4 pixels of p in the
    // letters row, or -1.
    int FindDragCol(const KitPoint& p) const;
    // The cell under p with 0 parts for the headers.
    QDCellReference StartSelectionFromPoint(const KitPoint& p) const;
    void StartSelection(const KitPoint& p, QDCellRange& range);
    bool ExtendSelection(const KitPoint& p, QDCellRange& range);
    bool ExtendSelection(const KitPoint& p) { return ExtendSelection(p, selection); }
    void EndSelection(const KitPoint& p, QDCellRange& range);
    // The select mode's press and release (separate markings of whole
    // columns or rows join, anything else replaces).
    void StartSelection(const KitPoint& p);
    void EndSelection(const KitPoint& p);
    // The cell cursor follows the pressed cell (not a header).
    void StartCursor();
    // The second range, picked while the entry line is edited from the
    // grid: it does not disturb the selection.
    void Start2ndSelection(const KitPoint& p);
    void Extend2ndSelection(const KitPoint& p);
    void End2ndSelection(const KitPoint& p);
    void Turn2ndSelectionOff();
    QDCellRange Get2ndSelection() const;
    void SelectionEnd(QDCellReference c, QDCellRange& range);
    void SelectionEnd(QDCellReference c) { SelectionEnd(c, selection); }
    void InvertPreSelection();
    void SetSelectionData(int count, int kind, bool flag);
    void SetSeparateSelectionToSingleSelection(int dr, int dc);
    void SetSelection(const QDCellRange& r);
    void DoSelect(QDCellRange r);
    void DoSelect(QDCellReference start, int rows, int cols);
    void SelectAll();
    // The selection with its words, or the cursor cell.
    QDCellRange GetActiveRange() const;
    // While a picture-plot window is open its sheet holds two data columns
    // and its own count of rows: r cut to them (whole rows become columns
    // 1..2, whole columns rows 1..the limit). False when nothing of r lies
    // in the data columns.
    bool ClipToPicturePlot(QDCellRange& r) const;
    // A copy of the selected cells (caller-owned).
    QDSpreadSheetClipboard* GetSelected();
    // Copy and cut: the selected block onto the frame's clipboard and, as
    // tab-separated text, onto the desktop's; false (nothing copied) for two
    // markings, in text echo or short of memory.
    bool CopySelection(bool cut);
    // The pointer captured (and the auto-scroll timer started), and both
    // released again.
    void StartCapture();
    void EndCapture();
    // Auto-scroll while the pen drags a selection, a drop cursor or a
    // reference: each tick of the timer scrolls one row or column towards
    // the edge the pen is held at (within kAutoScrollZone pixels inside it).
    static constexpr unsigned short kScrollTimerId = 1001;
    static constexpr int kScrollTimerTicks = 9;
    static constexpr int kAutoScrollZone = 5;
    void StartScrollTimer();
    void EndScrollTimer();
    void SetScrollOffset(const KitPoint& p);
    // The drop cursor: shown or hidden, put on the cell cursor, moved
    // under the pen.
    void UpdateDragCursor(bool show, bool atCursor);
    void SetCursor(const KitPoint& p);
    QDCellReference GetDropCursor() const { return dragCursorShown ? dragCursor : cursor; }
    // The drag mode's release: a copy of the dragged block at the drop cell
    // unless cancelled.
    void DragAndDrop(bool cancel);
    void Drop();
    // Pastes an item at the target cell; answers whether it was handled.
    bool Paste(QDClipboard* item, bool asCellText);
    bool PasteCSV(const QDString& text);
    void Clear();
    void Clear2(bool noUndo);
    // Delete and the clear command: two markings are both cleared, the
    // first with the undo step.
    void ClearByCommand(bool checks);
    void FormatWindow(QDSpreadSheetFormatVisitor& visitor);
    void SetBold(bool on);
    void SetDecimal(bool on);
    void SetEvalMode(bool on);
    void SetJustify(short j);
    void SetNumberFormat(int type, int number);
    bool SetColorAttribute(StyleSetting& style, unsigned char which);
    void SetColWidth(int col, short width);
    bool SetUndo();
    void LoadOptions();
    void SaveOptions();
    void ResetOptions();
    unsigned short OnInput(const KitMessage& m, bool& handled);

    // Fields (kept in this order for the sake of the modes and commands
    // that read them).
    PQDDocument document;
    EllipsisPrompt* cellPrompt = nullptr;
    QDCellRange selection;
    QDCellRange secondSelection;
    QDCellRange pressRange;
    QDCellRange preSelection;
    QDCellReference cursor{1, 1};
    QDCellReference dragCursor;
    QDCellReference scrollDirection;
    unsigned short firstRow = 1, firstCol = 1;
    unsigned short lastRow = 1, lastCol = 1;
    unsigned short rowLimit = 50;
    bool autoScrollBars = true;
    bool cursorActive = true;
    bool selectionActive = false;
    bool secondSelectionActive = false;
    bool dragCursorShown = false;
    bool scrollBarsShown = false;
    int advanceDirection = 1;
    KitRect gridRect;
    QDVScroll* vScrollBar = nullptr;
    QDHScroll* hScrollBar = nullptr;
    bool freshSelection = false;
    int markingDirection = 0;

private:
    QDSpreadSheetHeader* ColumnHeader() const;
    QDSpreadSheetHeader* RowHeader() const;
    bool WholeSheetSelected() const;
    bool ColumnHighlighted(int col) const;
    bool RowHighlighted(int row) const;
    // The screen's area being redrawn overlaps r.
    bool Overlaps(const KitRect& r) const;
    void FillRect(const KitRect& r, unsigned short colour);
    void VLine(int x, int y0, int y1, unsigned short colour);
    void HLine(int x0, int x1, int y, unsigned short colour);
    void InvertOutline(KitRect r, unsigned char style);
    void PostDraw();
    int OnKey(unsigned short key);
};

// The spreadsheet's application window (module type 228): the grid over
// the entry line, the menus, the status bar that names the cursor cell and
// its value, the toolbar and menu marks that follow the cursor cell and the
// sheet, and the edit life cycle of a cell (start, accept, cancel).
#pragma once

#include <memory>

#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/SheetChartOwner.h"
#include "apps/spreadsheet/SheetEditOwner.h"
#include "apps/spreadsheet/StatLinkType.h"
#include "apps/spreadsheet/SuspendedSheetEdit.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDModuleWindow.h"

class QDAlphaToolbar;
class QDDropDownButton;
class QDMultiButton;
class QDSpreadSheetDocument;
class QDSpreadSheetEdit;
class QDReadFile;
class QDSpreadString;
class QDWriteFile;
class SheetDataCell;
class SpreadSheetWindow;
class StatCalculation;
struct SheetFind;
class SpreadSheetModuleWindow;
class CSVModule;

// What a statistics calculation of a range was asked for and gave: the
// calculation type in, the frequency list's name ("1" for none) out. (The
// statistics application's container of the same purpose lives beside it.)
struct SheetStatCalcContainer {
    int type = 0;
    QDString frequency;
    bool noFrequency = true;
};
// The statistics of a range of a sheet: its columns copied into the
// temporary system lists "SprdXLST", "SprdYLST", "SprdFREQ" (deleted again
// before it answers), calculated as container's type, the results stored as
// the system's statistics results. 0, or the error (9 for a wrong column
// count or unequal counts, 8 for a value that is no real number or a gap, 1
// for a break, or the calculation's).
int SheetRangeStatistics(QDSpreadSheetDocument* sheet, QDCellRange range, SheetStatCalcContainer* container);
// Shows a calculation's results in the result window beside the sheet
// (module id given; activate: the window takes the focus); the owner of
// that window installs it.
using StatResultShower = void (*)(SpreadSheetModuleWindow* sheet, StatCalculation& results, int windowId,
                                  bool activate);
void SetStatResultShower(StatResultShower shower);
// Switches the Link box of a statistics result window (module type 241)
// on or off; the owner of that window installs it. Other windows are left
// alone.
using StatResultLinkSwitch = void (*)(QDModuleWindow* resultWindow, int on);
void SetStatResultLinkSwitch(StatResultLinkSwitch linkSwitch);
void SwitchStatResultLink(QDModuleWindow* resultWindow, int on);

class SpreadSheetModuleWindow : public QDModuleWindow, public SheetEditOwner, public SheetChartOwner {
public:
    static constexpr unsigned char kModuleType = 228;
    static constexpr unsigned short kEntryLineId = 2;

    // doc null: a new sheet of the window's own. systemSave: the sheet is
    // kept in main memory between runs ("SSSave" in "system").
    SpreadSheetModuleWindow(KitRect rect, QDDocument* doc, QDMainFrame* frame, bool systemSave);
    // A new sheet stored under folder and name (null: "system", "SSSave").
    SpreadSheetModuleWindow(KitRect rect, QDMainFrame* frame, const char* folder, const char* name, bool systemSave);
    ~SpreadSheetModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    KitThing* CreateUIWindow() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnRemoveFromFrame() override;
    void OnDataChanged() override;
    void SetDocument(QDDocument* doc) override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    QDSpreadSheetDocument* Document() const;
    SpreadSheetWindow* Grid() const { return grid; }
    QDSpreadSheetEdit* EntryLine() const { return entryLine; }
    QDSpreadString* GetEdit() const override;
    bool ShouldInsertCellText() const override;
    // The toolbar, which shows the letter pane while a cell is edited; null
    // while the window is out of the frame.
    QDAlphaToolbar* Toolbar() const;

    // The edit life cycle.
    void ActivateEdit() override;
    void DeactivateEdit() override;
    // Stores the entry line's text in the cursor cell; false (the edit stays
    // open) when the text is refused.
    bool AcceptEdit(bool moveFocus) override;
    void CancelEdit();
    // The window loses the focus during an edit (an error box over it):
    // the typed text, its cursor and the cell are kept and come back with
    // the focus.
    void SuspendEdit();
    void ResumeEdit();
    bool Editing() const override { return editing; }

    QDCellReference GetActiveCursor() const;
    QDCellRange GetActiveSelection() const;
    SheetDataCell* GetActiveCell() const;

    // Status bar, entry line and menus follow the cursor cell.
    void UpdateCellInfo(bool force) override;
    void UpdateStatus(bool force);
    void UpdateEdit();
    // The toolbar's format buttons show the formats of that cell.
    void ChangeCellIndicator(QDCellReference cell);
    // The chart marks of the menus and the chart drop-down follow the sheet.
    void UpdateMenu() override;
    void OnGraphUndo(SpreadsheetGraphDescription* description, int count) override;
    QDSpreadSheetDocument* ChartSheet() const override { return Document(); }
    // A justify command id to a cell's justify code (0 default, 1 left,
    // 2 right, 3 centre) and back.
    static short IDToJustify(unsigned short id);
    static unsigned short JustifyToID(short justify);
    void SetSaveFileName(const char* folder, const char* name);

    // Stored sheets: main-memory variables of type 78 holding a header
    // ("Spreadsheet", "Sheet") and the document (SpreadSheetStoredSheet.cpp).
    static constexpr unsigned char kStoredSheetType = 78;
    void Save(QDWriteFile& file);
    // Reads a stored sheet into a new document of the window; true when a
    // sheet was read whole (a bad read leaves the empty sheet set first).
    bool Open(QDReadFile& file);
    // The sheet kept between runs, restored when the window is made. A
    // stored copy is dropped only once it was read whole; one that could
    // not be read stays for the next start.
    void OpenLast();
    // Writes the sheet back when it changed; the file error code (0 when
    // nothing was written).
    int SaveLast();
    // The storage dialog: 0 open, 1 save, 2 the save variant.
    void File(int actionState);
    void OnFileNew();
    void OnFileClearAll();
    // Before the window shows another or an emptied sheet: the edit (also
    // a suspended one), the markings, the entry line and the cursor start
    // afresh, the window's undo step is dropped and the window beside the
    // sheet (a chart, the cell viewer) is closed, since all of them refer
    // to the old sheet.
    void ResetBasic();
    // Closes an edit and shows the toolbar's first pane.
    void SetDefaultToolbar();
    // The queue flushed, ResetBasic, the default toolbar, the grid reset
    // and focused, all redrawn.
    void ResetWindow();
    // The commands (SpreadSheetCommands.cpp): true when id was handled.
    static constexpr unsigned short kCmdSelectAll = 1030, kCmdInsertRows = 2601, kCmdInsertColumns = 2602,
                                    kCmdDeleteRows = 2603, kCmdDeleteColumns = 2604;
    bool DoCommand(unsigned short id, const KitMessage& m);
    // Charts (SpreadSheetCharts.cpp). The chart kind of a Graph menu
    // signal, 0 for any other message.
    static int GraphClick(const KitMessage& message);
    // A new active chart of the selection (merged two blocks), shown
    // beside the sheet.
    void Graph(int type);
    // Shows the active chart beside the sheet; false without one or
    // without room.
    bool OpenActiveGraph(bool newChart, bool restoreColors);
    // Closes the window shown beside the sheet.
    void CloseOtherWindow();
    void UpdateGraphAsRows(bool rows);
    void UpdateColorLink(bool on);
    // Before the series turn or the colour link changes: the user's colours
    // of the shown chart that differ from their cells are remembered (with
    // the link off, or on a box-whisker chart, which ignores the link).
    void KeepUnmatchedChartColours();
    // A chart window is shown in either half of the frame.
    bool ChartShown() const;
    // A command name of the Calc menu (ids 300-479) typed with "(" into the
    // cell's edit, or into the focused field; true when it was.
    bool EchoCommandString(unsigned short signal);
    // Two blocks marked one after the other; a command that needs one block
    // refuses them with "Invalid Dimension" (true).
    bool TwoBlocks() const;
    bool RefuseTwoBlocks() const;
    // The two blocks joined, or the selection.
    QDCellRange MergedSelection() const;
    void InsertOrDelete(unsigned short id);
    // The find dialog, or with again the next match of the last search.
    void Search(bool again);
    void Sort(bool ascending, QDCellRange& range, int column);
    void SortCommand();
    void MCSVarImport();
    void MCSVarExport();
    SheetFind& SearchState();

    // Statistics of a range (SpreadSheetStatLists.cpp): 0, or the error
    // (9 for a wrong column count or unequal counts, 8 for a value that is
    // no real number or a gap, 1 for a break).
    int CreateSystemListFromRange(QDCellRange range, SheetStatCalcContainer* container);
    // The chart's last regression worked out again over the cells and its
    // results shown beside the sheet (the sheet keeps the focus): 0, or
    // the error.
    int ChartStatistics();
    // The last results shown beside the sheet, the focus left where it was
    // in the sheet.
    void ShowFollowingResults();
    void RunStatistics(int type);
    // The last statistics results (of the sheet or any other calculation)
    // handed to the result window of windowId; 33 ("Invalid Variable
    // Reference", shown) when there are none.
    int ShowStatResults(int windowId, bool activate = true);
    // After a change of cells: a result window beside the active window
    // that follows the sheet (statLinkType 1) shows the last statistics
    // again, worked out afresh from statRange (or, statFromChart, by the
    // chart's last regression). A chart in front refreshes
    // its own regressions, unless force. A calculation that now fails is
    // shown, and the result stops following the sheet.
    void CheckForStatUpdate(bool force = false);
    // A one-column range to the list "cells" + number (two digits at least)
    // of folder: the count, 0 for an unusable range, -1 for a gap.
    int RangeToCellList(const QDString& rangeText, int number, const char* folder);
    // "[[1,2],[3,4]]"; empty for an unusable range.
    QDString RangeToMatrix(const QDString& rangeText);
    QDCellRange statRange;
    int statCalcType = 0;
    // The last statistics are those of a regression of the sheet's chart:
    // a linked result follows the chart's data, not statRange.
    bool statFromChart = false;
    // The statistics link: 1 while statistics results shown beside the
    // sheet follow changes of its cells, 0 while they do not. The
    // statistics result window's Link box switches it.
    StatLinkType statLinkType = 1;
    // The DispStat switch of the charts beside the sheet: whether a new
    // regression also shows its statistics. A chart window starts from it
    // and sets it.
    unsigned char chartDispStat = 0;

    // CSV text read into the sheet (SheetCSVFiles.cpp): the sheet is
    // replaced only when the text was read (also in part, past the grid's
    // edge: 155), and one undo step brings the old sheet back; a field
    // that does not parse changes nothing. 0 or the error shown.
    int OpenCSVText(const CSVModule& csv, const char* data, size_t size);
    // Open CSV (the file dialog of the CSV module, then the text read as
    // above), Save CSV (the used block as CSV lines; "No Data" for an empty
    // sheet) and the CSV format dialog.
    void OpenCSV();
    void SaveCSV();
    void CSVFormat();

    // Warning 2777 or 2778 found while opening during start-up, shown by
    // the start message.
    int memoryWarning = 0;
    // The Cell Viewer command: opens the viewer beside the sheet, or, when
    // it is there, shows it (the keypad hidden) or closes it.
    void OpenOrShowEditModule();
    // The viewer beside the sheet, or null.
    QDModuleWindow* CellViewer() const;

    // The text the status bar shows.
    const QDString& StatusText() const { return statusText; }

    QDString saveName, saveFolder;
    QDString dialogName, dialogFolder;
    // In the toolbar, which owns them; null while the window is out of the
    // frame.
    QDMultiButton* boldButton = nullptr;
    QDMultiButton* decimalButton = nullptr;
    QDMultiButton* evalButton = nullptr;
    QDDropDownButton* justifyButton = nullptr;
    QDDropDownButton* chartButton = nullptr;
    QDDropDownButton* searchButton = nullptr;

private:
    void InitModule();
    // The sheet a stored variable was read into (or a new one) becomes the
    // window's.
    void AdoptDocument(QDSpreadSheetDocument* doc);
    void RedrawAll();
    KitRect EntryLineRect() const;
    KitRect GridRect() const;
    void ActivateMenuEdit(bool on);
    void CloseEditState();
    bool EntryLineHasFocus() const;

    SpreadSheetWindow* grid = nullptr;
    QDSpreadSheetEdit* entryLine = nullptr;
    bool systemSave = false;
    bool closing = false;
    bool editing = false;
    // The window made the sheet itself; a sheet handed in (an eZettel
    // strip's own copy) is left as it is when the window closes.
    bool ownsDocument = false;
    SuspendedSheetEdit suspended;
    QDCellRange lastStatusRange;
    QDString statusText;
    std::shared_ptr<SheetFind> search;
};

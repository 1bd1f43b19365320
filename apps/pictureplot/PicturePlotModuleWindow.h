// The picture plot's application window (module type 244): the sheet of x,
// y and t columns shown as a grid over its entry line. It keeps what the
// graph beside it draws from: the rows in use, the time of each row, the
// plot colour and the graph style.
#pragma once

#include <memory>
#include <vector>

#include "apps/graph/ViewWindow.h"
#include "apps/shared/Q2dFormat.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/SheetChartOwner.h"
#include "apps/spreadsheet/SheetEditOwner.h"
#include "apps/spreadsheet/SuspendedSheetEdit.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "core/storage/StorageString.h"
#include "mathedit/intermediate/InterMediateBlock.h"
#include "toolkit/widgets/QDModuleWindow.h"

class PicturePlotGraphModuleWindow;
class PicturePlotTXTYWindow;
class QDClipboard;
struct SheetFind;
class QDSpreadString;
class SheetDataCell;
struct SheetStatCalcContainer;
class QDReadFile;
class QDWriteFile;
class QDSpreadSheetDocument;
class QDSpreadSheetEdit;
class QDSpreadSheetGraphUndoThing;
class SpreadSheetWindow;

class PicturePlotModuleWindow : public QDModuleWindow, public SheetEditOwner, public SheetChartOwner {
public:
    static constexpr unsigned char kModuleType = 244;
    static constexpr unsigned short kEntryLineId = 2;
    static constexpr int kDefaultRows = 50;
    static constexpr int kMaxPictures = 30;
    static constexpr unsigned short kDefaultPlotColour = 0xF99B;
    // The command that graphs the selection (the start queues it).
    static constexpr unsigned short kGraphCommand = 42264;
    // The picture's path: "\\fls0\" + folder + "\" + name and its end mark.
    static constexpr int kPathUnits = 265;
    // The path is stored with a one-byte length.
    static constexpr int kMaxStoredPath = 255;
    // The longest graph-function text a document may carry: the longest
    // text a stored function converts to, so that every function written
    // reads back.
    static constexpr int kMaxFunctionText = INTERMEDIATE_LINE_SIZE;
    static constexpr unsigned char kDocumentType = 78;

    // document null: a new sheet. consumeSaved: the document kept between
    // runs is restored and then taken out of main memory (the application
    // does this; an eZettel strip does not).
    PicturePlotModuleWindow(KitRect rect, QDDocument* document, QDMainFrame* frame, bool consumeSaved);
    // A new sheet, stored under folder and name (null: "system", "PictSave").
    PicturePlotModuleWindow(KitRect rect, QDMainFrame* frame, const char* folder, const char* name,
                            bool consumeSaved);
    ~PicturePlotModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    KitThing* CreateUIWindow() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnRemoveFromFrame() override;
    void OnDataChanged() override;
    void SetDocument(QDDocument* document) override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    QDSpreadSheetDocument* Document() const;
    SpreadSheetWindow* Grid() const { return grid; }
    QDSpreadSheetEdit* EntryLine() const { return entryLine; }

    void SetSaveFileName(const char* folder, const char* name);
    // full: the picture is forgotten and the view window reset as well.
    void InitValue(bool full);
    // The "Time Setting" dialog; after OK the times take its values and
    // the t column is filled again. True when the settings changed.
    bool SetTimeSetting();
    // Fills column t of rows 1..rowLimit from timeStart and timeStep; 0.
    int SetTColumnData();
    // Going down from rowLimit: the last row whose x and y (And) or x or y
    // (Or) hold an entry; 0 for none.
    int GetMaxCellRowAnd() const;
    int GetMaxCellRowOr() const;

    // The status line shows the selection (or the cursor cell with its
    // value); the entry line the cursor cell's edit text.
    void UpdateStatus(bool force);
    void UpdateEdit();
    void UpdateCellInfo(bool force) override;
    // The entry typed into the cursor's cell: false when the cell refuses
    // it (the entry line keeps it, its cursor at the fault).
    bool AcceptEdit(bool moveFocus, bool fromEntryLine);
    bool AcceptEdit(bool moveFocus) override { return AcceptEdit(moveFocus, false); }
    void CancelEdit();
    bool Editing() const override { return editing; }
    bool EditSuspended() const { return suspended.on; }

    // ---- commands (PicturePlotCommands.cpp) ----
    static constexpr unsigned short kShowGraph = 42616, kShowBoth = 4040, kSwitchGraph = 42648;
    static constexpr unsigned short kClearAllFromGraph = 30760;
    // The menu entries an edit in the entry line switches off.
    void ActivateMenuEdit(bool editingNow);
    // The "DispStat" check follows showStats.
    void UpdateMenu() override;
    // The undo of a chart step: the description back, the x-y graph made
    // over it again (none: the graph closed).
    void OnGraphUndo(SpreadsheetGraphDescription* description, int count) override;
    QDSpreadSheetDocument* ChartSheet() const override { return Document(); }
    // An undo step of the chart as it is now.
    void SetGraphUndo();
    void ActivateEdit() override;
    void DeactivateEdit() override;
    // The window loses the focus during an edit: text, its cursor and the
    // cell come back with the focus.
    void SuspendEdit();
    void ResumeEdit();
    // 0, or the parse error of the text (the cell is left as it was).
    int SetCellFromString(QDCellReference cell, const char* text, int* errorPos, bool asEdit, bool withUndo);
    bool ShouldInsertCellText() const override;
    QDSpreadString* GetEdit() const override;
    // A command's text typed into the cell edit (or the focused field);
    // false without room for the undo step.
    bool EchoCommandString(const QDString& text);
    void OnCut();
    void OnCopy();
    void OnPaste();
    void MCSVarImport();
    void MCSVarExport();
    void OnFileNew(int data);
    // 1 when the sheet was cleared.
    int OnFileClearAll();
    // Whether data may be discarded by the operation (4 New, 5 Open, 6
    // Open Spreadsheet, 7 Clear All); asks the user when there are any.
    bool OverwriteIsOK(int operation);
    void StyleCommand();
    // The active cursor and selection: the suspended cell while an edit
    // is suspended.
    SheetDataCell* GetCell(QDCellReference cell) const;
    QDCellReference GetActiveCursor() const;
    QDCellRange GetActiveSelection() const;
    QDCellRange GetPreSelection() const;
    SheetDataCell* GetActiveCell() const;
    bool SetUndo();
    void Goto(QDCellReference cell);
    bool FindDialog();
    bool FindAgain();
    void Search(bool again);
    void Sort(bool ascending, QDCellRange& range, int column);
    void Select(QDCellRange range);
    void OnJustify(unsigned short id);
    static short IDToJustify(unsigned short id);
    static unsigned short JustifyToID(short justify);
    void ChangeCellIndicator(QDCellReference) {}
    void CloseEditModule();
    void OpenOrShowEditModule();
    // Shows the x-y graph in place of the t-x / t-y one (or brings it back
    // from play).
    void ShowXYGraph();
    // The picture shown again under the graph; adopt: its view window
    // becomes the graph's.
    void ShowPictureAgain(bool adopt);
    // "Open": a picture or a movie under the graph.
    void OpenPictureCommand();
    void RouteUndo();
    // "Open Spreadsheet" / "Save Spreadsheet" / the file command (0, 1, 2):
    // 0 when the dialog's operation ran, 1 when nothing was done.
    int File(int action);
    const QDString& StatusText() const { return statusText; }

    // The document stream: the sheet, the picture's path, the time
    // settings, the view window and the graph functions (spreadsheetOnly:
    // just x and y of the rows in use). Open answers whether it read.
    void Save(QDWriteFile& file, bool spreadsheetOnly);
    bool Open(QDReadFile& file, bool spreadsheetOnly);
    // The document kept between runs, read at start and written at quit;
    // SaveLast answers the write's error code (0 when nothing was written).
    void OpenLast();
    int SaveLast();
    // action 1: the document as the embedded block of the next picture
    // save (compressedDocument); action 0: the document embedded in the
    // picture just opened. Answers whether it failed.
    int File(int action, const QDString& name);
    // "Open": a picture or movie from the storage drive: 0, 1 cancelled, 32
    // unreadable. "Save": the picture with the document inside; true when
    // the save failed.
    int OnFileOpen();
    bool OnFileSave();
    // The two without their dialogs: folder and name on the storage drive.
    int OpenPictureFile(const QDString& folder, const QDString& name);
    bool SavePictureFile(const QDString& folder, const QDString& name);
    // The graph application's background: "PICT_FLD" and "PICT_FIL".
    int SavePictureFilePathForGraphApp(const QDString& folder, const QDString& name);
    // The picture counts and buffers of the path a document named.
    void DefaultFileRead();
    void ResetBasic(bool dropCopy);
    void ClearAllBuff();
    // The document's path into pathBuffer: false, and no picture, when it
    // leads outside the storage folder or is too long to be stored.
    bool SetPicturePath(const char* storedPath);
    bool SetPicturePath(const QDString& folder, const QDString& name);
    void ForgetPicturePath();

    // The partner graph beside the sheet: the sheet's chart description of
    // rows 1..rowLimit of x and y (chart kind 4) shown in the x-y graph
    // window (which 0).
    void Graph(int chartKind, bool closeDrawing, int which, bool swap, bool showBoth, bool noAutoPlay);
    // The copy of the sheet the t-x (1) or t-y (2) graph draws: t and the
    // data column change places; which 0 keeps a copy for the x-y graph.
    void SetSpreadData(int which);
    // Column 1 (which 1) or 2 (any other) and column t change places in
    // rows 1..rowLimit.
    void ChangeXYData(int which, QDSpreadSheetDocument* sheet);
    bool OpenActiveGraph(bool keepStyle, bool restoreColours, int which, bool swap, bool showBoth, bool noAutoPlay);
    void CloseOtherWindow();
    // The graph beside the sheet: the t-x / t-y window while secondWindow
    // names it, else the x-y graph window; null without one.
    QDModuleWindow* Partner() const;
    // The statistics link: after a change of the sheet, a statistics
    // result window beside it shows the results of the linked range
    // worked out afresh; a calculation that now fails is shown and the
    // link switched off.
    void CheckForStatUpdate(bool force = false);
    // The statistics of a range (the temporary system lists made and
    // deleted again) shown in the result window of the graph in use: 0, or
    // the error (9 width or unequal counts, 8 a value that is no real number
    // or a gap, 1 a break, or the calculation's).
    int CreateSystemListFromRange(QDCellRange range, SheetStatCalcContainer* container);
    struct StatLink {
        QDCellRange range;
        int kind = 0;
        int on = 1;
    } statLink;
    // A one-column range as the list "cellsNN" of folder: the count, -1 for
    // a gap after the first value, 0 for a bad range.
    int RangeToCellList(const QDString& rangeText, int number, const char* folder);
    // A range as matrix text, "[[1,2],[3,4]]"; empty for a bad range.
    QDString RangeToMatrix(const QDString& rangeText);

    QDString sheetFileName, sheetFolderName;
    QDString fileName, folderName;
    int rowLimit = kDefaultRows;
    SCReal timeStart, timeStep;
    // 0 the x-y graph, 1 t-x, 2 t-y.
    int secondWindow = 0;
    int graphStyle = 2;
    int shownFrame = 0;
    int isMovie = 0;
    int pictureCount = 0;
    bool pictureOpened = false;
    unsigned short plotColour = kDefaultPlotColour;
    // What the partner is doing: 0 editing, 1 playing, 2 t-x / t-y shown,
    // 3 plotting on the movie.
    int mode = 0;
    unsigned char showStats = 1;
    PicturePlotGraphModuleWindow* graphWindow = nullptr;
    PicturePlotTXTYWindow* txtyWindow = nullptr;
    // The t-x / t-y graph's copy of the sheet and its chart description.
    QDSpreadSheetDocument* txtyDocument = nullptr;
    PQDDocument txtyHold;
    PSpreadsheetGraphDescription txtyDescription;
    // An undo or redo passed through this window (the graph window reads
    // and clears it); New was chosen (the graph's Clear All reads it).
    bool undoRouted = false;
    bool newFileMark = false;

    // The picture: its path (null without one), fade level, kind and the
    // blocks of its file while buffersAllocated is set.
    const StorageChar* picturePath = nullptr;
    StorageChar pathBuffer[kPathUnits] = {};
    int fadeLevel = 0;
    unsigned short pictureKind = 0;
    bool buffersAllocated = false;
    Q2dPlotBlocks picture;
    _ViewWindow viewWindow{};
    // The document captured for the next picture save.
    std::vector<unsigned char> compressedDocument;
    int compressedLength = 0;
    // The next Open reads a document without its header (the one embedded
    // in a picture).
    bool readCompressed = false;

private:
    void WriteContent(QDWriteFile& file, bool spreadsheetOnly);
    // The document without its header, as it is embedded in a picture.
    bool CaptureDocument(std::vector<unsigned char>& out);
    void ReadPlotFields(QDReadFile& file);
    void AdoptDocument(QDSpreadSheetDocument* d);
    // The chart step made the frame's, as the sheet's own (deleted when
    // there is no frame to keep it).
    void KeepGraphUndo(QDSpreadSheetGraphUndoThing* record);
    void InitModule();
    KitRect EntryLineRect() const;
    KitRect GridRect() const;
    // Whether the cell holds an entry (a text or a formula).
    bool Filled(int row, int col) const;

    SpreadSheetWindow* grid = nullptr;
    QDSpreadSheetEdit* entryLine = nullptr;
    QDCellRange statusRange;
    QDString statusText;
    bool EntryLineHasFocus() const;
    void CloseEditState();

    bool consumeSaved = false;
    bool closed = false;
    bool editing = false;
    SuspendedSheetEdit suspended;
    // The last search of the find command, kept for Search Again.
    std::shared_ptr<SheetFind> findState;
    void DropTxtyDocument();
    bool OpenTxtyWindow(bool keepStyle, bool restoreColours, bool swap);
    static QDModuleWindow* PartnerWindow(PicturePlotTXTYWindow* w);
    // A sheet made or read by the window is emptied when it closes; one
    // handed in by an eZettel strip is the strip's.
    bool ownsDocument = false;
    // The graph-function texts of the document being read, stored once the
    // whole document has read.
    struct FunctionRecord {
        std::vector<char> text;
        unsigned char flags[8] = {};
    };
    std::vector<FunctionRecord> readFunctions;
};

// A folder path as a storage folder name, in place (at most kPathUnits
// bytes): a trailing backslash dropped and the drive's "\\fls0\" taken
// off; empty when the drive has no such folder.
void ChangePathName(unsigned char* path);

// The picture plot's application window (module type 244): the sheet of x,
// y and t columns shown as a grid over its entry line. It keeps what the
// graph beside it draws from: the rows in use, the time of each row, the
// plot colour and the graph style.
#pragma once

#include "apps/spreadsheet/QDCellRange.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "toolkit/widgets/QDModuleWindow.h"

class QDSpreadSheetDocument;
class QDSpreadSheetEdit;
class SpreadSheetWindow;

class PicturePlotModuleWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 244;
    static constexpr unsigned short kEntryLineId = 2;
    static constexpr int kDefaultRows = 50;
    static constexpr int kMaxPictures = 30;
    static constexpr unsigned short kDefaultPlotColour = 0xF99B;
    // The command that graphs the selection (the start queues it).
    static constexpr unsigned short kGraphCommand = 42264;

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
    void UpdateCellInfo(bool force);
    const QDString& StatusText() const { return statusText; }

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

private:
    void InitModule();
    KitRect EntryLineRect() const;
    KitRect GridRect() const;
    // Whether the cell holds an entry (a text or a formula).
    bool Filled(int row, int col) const;

    SpreadSheetWindow* grid = nullptr;
    QDSpreadSheetEdit* entryLine = nullptr;
    QDCellRange statusRange;
    QDString statusText;
    bool consumeSaved = false;
    bool closed = false;
};

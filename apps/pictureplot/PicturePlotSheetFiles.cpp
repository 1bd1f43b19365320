// "Open Spreadsheet" and "Save Spreadsheet" of the picture plot: the x and
// y columns of the rows in use exchanged with main memory through the
// storage dialog.
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/charts/SpreadsheetGraphLocation.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotValidators.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/storage/StorageManager.h"
#include "core/streams/QDMCSFiles.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// Runs the storage dialog for opening or saving the sheet, then acts on the button that closed it.
// Saving writes the sheet to the chosen file. Opening checks that the file exists and that the
// present data may be overwritten, loads it, and then builds a new chart over the x and y columns
// for the graph window. The remembered file and folder names change only when the transfer
// succeeded.
constexpr unsigned short kSfDialogOpen = 1002, kSfDialogCancel = 1003, kSfDialogSave = 1006;
constexpr int kSfMsgSpreadsheet = 1416, kSfMsgNotFound = 370, kSfMsgInvalidSelection = 1463;

} // namespace

int PicturePlotModuleWindow::File(int action) {
    if (!SpreadSheetMemoryCheckAndError()) return 1;
    // The dialog edits these copies through pointers, so cancelling leaves the remembered names as
    // they were.
    QDString name = sheetFileName, folder = sheetFolderName;
    // The dialog runs modally, owns the validator and goes when it ends.
    auto* dialog = new StorageManager(&name, &folder, action, kDocumentType, GetLangText(kSfMsgSpreadsheet));
    dialog->SetFileValidator(new PPSpreadSheetValidator);
    const unsigned short result = dialog->Execute();
    if (result == kSfDialogCancel) return 1;
    // Once the dialog is confirmed, the pending undo is dropped. The document's modified flag is
    // saved around that, so dropping the undo can't change it.
    if (mainFrame && mainFrame->UndoThing()) {
        QDSpreadSheetDocument* d = Document();
        const bool modified = d && d->modified;
        mainFrame->SetUndoThing(nullptr);
        if (d) d->modified = modified;
    }
    bool done = false;
    if (result == kSfDialogSave) {
        QDWriteMCSFile file(name.Text(), folder.Text(), kDocumentType);
        Save(file, true);
        if (file.IsNotError()) done = true;
        else file.ErrorPopup();
    } else if (result == kSfDialogOpen && !name.IsEmpty()) {
        QDReadMCSFile file(name.Text(), folder.Text(), kDocumentType);
        if (!file.FileExists()) {
            ErrorWindow(GetLangText(340), GetLangText(kSfMsgNotFound), true);
            return 1;
        }
        // Asked before Open touches the sheet, so a refusal keeps the present data.
        if (!OverwriteIsOK(6)) {
            if (KitPresentationManager* pm = Presentation()) pm->Redraw();
            return 1;
        }
        CalcBusyDispON();
        if (grid) grid->SetCellCursor(QDCellReference(1, 1), true);
        done = Open(file, true);
        QDSpreadSheetDocument* d = Document();
        if (done && graphWindow && d) {
            QDCellRange range(1, 1, rowLimit, 2);
            // TrimRange works on this copy; the chart below still gets the full range, rows 1 to
            // rowLimit of columns 1 and 2.
            QDCellRange used = range;
            if (d->TrimRange(used) && d->GetActiveGraph()) {
                ErrorWindow(GetLangText(340), GetLangText(kSfMsgInvalidSelection), true);
                return 1;
            }
            SetGraphUndo();
            auto* chart = new SpreadsheetGraphDescription(SpreadsheetGraphLocation(d, range, range, range, 0));
            chart->graphType = 4;
            chart->flags &= ~SpreadsheetGraphDescription::FlagLines;
            // The chart takes its limits from the window's current view, so loading data doesn't
            // move the axes.
            chart->xMin = SCReal(viewWindow.xmin);
            chart->xMax = SCReal(viewWindow.xmax);
            chart->yMin = SCReal(viewWindow.ymin);
            chart->yMax = SCReal(viewWindow.ymax);
            PSpreadsheetGraphDescription hold(chart);
            d->SetActiveGraph(chart);
            graphWindow->LoadGraph(*chart, false, false, false, true);
        }
    }
    if (KitPresentationManager* pm = Presentation()) pm->Redraw();
    if (done) {
        // Reached after a failed save too, but with done false, so the old names stay.
        sheetFolderName = folder;
        sheetFileName = name;
    }
    return 0;
}

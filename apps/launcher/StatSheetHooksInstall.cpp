// Lends the statistics wizard the spreadsheet's toolbar and windows when the
// program loads: the launcher sees both applications.
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetSeparateMarking.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/stat-engine/StatSheetHooks.h"

namespace {

// Gives the statistics wizard its access to the spreadsheet through a table of function pointers,
// filled once at program load. The wizard passes general window and toolbar pointers, and the
// functions that take one cast it back to the spreadsheet's type. A null pointer or a window of
// another kind is therefore no error: the call does nothing or answers 0 or false. Ranges and
// names travel as text, so the wizard needs none of the spreadsheet's own range types.
QDWindow* MakeToolbar(const KitRect& r) { return new QDAlphaToolbar(r); }

void ActivateAlpha(KitThing* toolbar) {
    // The checked cast lets a null pointer or another kind of toolbar pass without effect.
    if (auto* bar = dynamic_cast<QDAlphaToolbar*>(toolbar)) bar->ActivateAlpha();
}

void DisableAlpha(KitThing* toolbar) {
    if (auto* bar = dynamic_cast<QDAlphaToolbar*>(toolbar)) bar->DisableAlpha();
}

void SheetFile(QDModuleWindow* window, QDString* folder, QDString* name) {
    auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(window);
    // For any other window both strings keep their old contents. Each may be null when the caller
    // wants only the other.
    if (!sheet) return;
    if (folder) *folder = sheet->saveFolder;
    if (name) *name = sheet->saveName;
}

QDModuleWindow* OpenSheet(const KitRect& r, QDMainFrame* frame, const char* folder, const char* name) {
    return new SpreadSheetModuleWindow(r, frame, folder, name, true);
}

int RangeToCellList(QDModuleWindow* window, const QDString& range, int n, const char* folder) {
    auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(window);
    // 0 is also the answer when the window is no spreadsheet.
    return sheet ? sheet->RangeToCellList(range, n, folder) : 0;
}

bool RangeToMatrix(QDModuleWindow* window, const QDString& range, QDString* matrix) {
    auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(window);
    if (!sheet) return false;
    *matrix = sheet->RangeToMatrix(range);
    // Empty text means that no matrix was made. The caller's string has been overwritten by then,
    // even though the answer is false.
    return *matrix->Text() != 0;
}

// Reports the active selection as text, whole and column by column. Both outputs are optional, and
// neither is touched when the answer is false.
bool Selection(QDModuleWindow* window, bool trim, QDString* whole, std::vector<QDString>* columns) {
    auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(window);
    QDSpreadSheetDocument* document = sheet ? sheet->Document() : nullptr;
    if (!document) return false;
    QDCellRange range = sheet->GetActiveSelection();
    // A selection marked in parts is taken with the part before it.
    if (range.separateCount >= SS_EDITOR_SEPARATE_MAX && sheet->Grid()) {
        const QDCellRange before = sheet->Grid()->GetPreSelection();
        QDCellRange joined;
        // The joined range is used only when the two parts could be combined; otherwise the active
        // part stands alone.
        if (CamouflageCellRange(&range, &before, &joined)) range = joined;
    }
    // With trim set, a true result from TrimRange ends the call before any output is written.
    if (trim && document->TrimRange(range)) return false;
    range = range.Abs();
    if (whole) *whole = static_cast<QDString>(range);
    if (columns) {
        // Old contents are dropped, then each column gets its own range over the same rows:
        // columns 1 to 3 of rows 0 to 4 give three ranges of five rows.
        columns->clear();
        for (int c = range.AbsCol0(); c <= range.AbsCol1(); ++c)
            columns->push_back(static_cast<QDString>(QDCellRange(range.AbsRow0(), c, range.AbsRow1(), c)));
    }
    return true;
}

bool CompactRange(QDModuleWindow* window, const QDString& text, QDString* compacted) {
    auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(window);
    QDSpreadSheetDocument* document = sheet ? sheet->Document() : nullptr;
    QDCellRange range;
    // ParseRange answers 0 on success. Without a document or a readable range the output text
    // stays unchanged.
    if (!document || ParseRange(text.Text(), range) != 0) return false;
    document->CompactRange(range);
    *compacted = static_cast<QDString>(range.Abs());
    return true;
}

// The constant exists so that its initialiser runs at load and fills the table; the value itself
// is not read. A function added to the table has to be assigned here too.
[[maybe_unused]] const bool statSheetHooksInstalled = [] {
    StatSheetHooks& h = statSheetHooks();
    h.makeToolbar = &MakeToolbar;
    h.activateAlpha = &ActivateAlpha;
    h.disableAlpha = &DisableAlpha;
    h.sheetFile = &SheetFile;
    h.openSheet = &OpenSheet;
    h.rangeToCellList = &RangeToCellList;
    h.rangeToMatrix = &RangeToMatrix;
    h.selection = &Selection;
    h.compactRange = &CompactRange;
    return true;
}();

} // namespace

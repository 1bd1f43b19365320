// A stored sheet: the document header from its version word on, the
// compression flag, the extent, the header arrays, the column arrays of cell
// records with their texts and flat trees, and the default cell. Byte 0
// picks staged reading. A sheet that reads must keep to the 999 x 64 grid,
// show every cell's texts, and write and read again; then it is evaluated
// (under a budget of break tests) and drawn by the grid view.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/ExternCopy.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDWriteFile.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"

namespace {

long breakTestsLeft = 0;

void Check(QDSpreadSheetDocument& doc) {
    if (doc.rows > 999 || doc.columns > 64 || doc.ColumnArrayCount() > 64 || doc.columnHeader.GetSize() > 65 ||
        doc.rowHeader.GetSize() > 1000)
        std::abort();
    for (int i = 0; i < doc.ColumnArrayCount(); ++i) {
        const QDSpreadCellArray* column = doc.GetColumn(i);
        if (!column) continue;
        if (column->GetSize() > 999) std::abort();
        for (int r = 0; r < column->GetSize(); ++r) {
            const SheetCell* c = column->GetAtCell(r);
            if (!c || !c->IsDataCell()) continue;
            const auto* cell = static_cast<const SheetDataCell*>(c);
            QDString edit;
            cell->GetEditString(edit);
            QDSimpleString shown;
            cell->GetDisplayString(shown);
            alg_expr_node* formula = cell->CopyExpression();
            extern_delete(formula, std::free);
        }
    }
}

// Evaluated as the grid evaluates it, then drawn whole, scrolled to the
// far corner of what the sheet uses and drawn again.
void EvaluateAndDraw(const QDSpreadSheetDocument& read) {
    // The grid holds its sheet by a counted handle: a sheet of its own.
    auto* shown = new QDSpreadSheetDocument(1, 1);
    PQDDocument hold(shown);
    if (!shown->Copy(&read)) return;
    QDSpreadSheetDocument& doc = *shown;
    breakTestsLeft = 4000;
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    doc.Evaluate();
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    // The grid evaluates only what is marked stale; a break left the rest
    // for the next pass.
    doc.needsEvaluation = false;
    KitPresentationManager* pm = KitThing::Presentation();
    auto* grid = new SpreadSheetWindow(KitRect(0, 0, 319, 400), &doc);
    pm->Add(grid, 0);
    KitScreen* scr = KitThing::Screen();
    for (int pass = 0; pass < 2; ++pass) {
        scr->Invalidate(grid->fullRect);
        scr->BeginDraw(grid);
        grid->Draw();
        scr->EndDraw();
        grid->ScrollGrid(doc.rows > 1 ? doc.rows : 1, doc.columns > 1 ? doc.columns : 1);
    }
    pm->Remove(grid, 0);
    delete grid;
    // What the grid queued (draw requests, cursor notices) goes with it.
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
}

bool Load(QDReadFile& file, QDSpreadSheetDocument& doc) {
    doc.Read(file);
    return file.IsNotError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 64 * 1024) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        fuzz::startToolkit();
        return true;
    }();
    (void)started;
    do_free_all();
    QDSpreadSheetDocument doc(1, 1);
    {
        QDReadFile in(new fuzz::InputBackEnd(data + 1, size - 1, data[0] & 1));
        in.Set("sheet", "fuzz");
        if (!Load(in, doc)) {
            Check(doc);
            return 0;
        }
    }
    Check(doc);

    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("sheet", "fuzz");
    doc.Write(file);
    file.Realize();
    if (!file.IsWriting()) return 0;
    doc.Write(file);
    if (!file.IsNotError()) return 0;
    // The written stream after the sized frame and the type.
    const std::vector<uint8_t> bytes = out->Bytes();
    if (bytes.size() < 12) std::abort();
    QDReadFile again(new fuzz::InputBackEnd(bytes.data() + 12, bytes.size() - 12, false));
    again.Set("sheet", "fuzz");
    QDSpreadSheetDocument copy(1, 1);
    if (!Load(again, copy)) std::abort();
    Check(copy);
    // Writing cuts the column count to the stored columns; reading makes at
    // least one.
    if (copy.rows != doc.rows || copy.columns > (doc.columns > 1 ? doc.columns : 1)) std::abort();
    EvaluateAndDraw(copy);
    return 0;
}

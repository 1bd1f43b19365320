// One level of undo for the picture plot's graph windows, each its own
// undo item: each undo swaps the saved state with the present one, so that
// undoing again redoes. It covers the curves over the points (with the
// graph's view), a replaced calculated graph, and a point's dragged value.
// Also delete, copy, cut and paste of the graph's selection, and drops.
#include "apps/charts/CGRegressionFunction.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "core/QDClipboard.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr unsigned short kUndoActivation = 3885;

} // namespace

PCalcGraphData PicturePlotGraphBase::GetGraphData() {
    PPCalcGraph* g = GetCalcGraph();
    return g && g->data ? g->data->UnderlyingData() : PCalcGraphData();
}

void PicturePlotGraphBase::SaveStateForUndo(int kind) {
    CalcBusyDispON();
    undoKind = kind;
    PPCalcGraph* g = GetCalcGraph();
    objects.do_permanent_deletions(nullptr);
    objects.save_state_for_undo();
    if (g) {
        g->SaveStateForUndo();
        SetGraphViewDescription(g);
    }
    // Only a replaced graph gets a clone here; for any other kind undoGraph ends up null, which
    // UndoGraphState reads as "no whole graph to swap". The clone of the previous step is freed
    // first, as there is one level only.
    delete undoGraph;
    undoGraph = kind == kUndoWholeGraph && g ? g->clone() : nullptr;
}

void PicturePlotGraphBase::UndoGraphState() {
    PPCalcGraph* g = GetCalcGraph();
    if (!g) return;
    SetGraphViewDescription(g);
    objects.undo();
    g->Undo();
    if (undoGraph) {
        // The present graph is cloned before SetGraph puts the saved one in its place, and
        // undoGraph is empty meanwhile, so the restored graph is not also held as the undo copy.
        // The clone then becomes undoGraph for the next undo.
        Graph* current = g->clone();
        Graph* restored = undoGraph;
        undoGraph = nullptr;
        SetGraph(restored);
        // SetGraph changed the window's graph, so the pointer fetched before it must not be used
        // any more.
        g = GetCalcGraph();
        if (g) {
            g->ResetDataShiftSettings();
            if (PCalcGraphData u = g->data ? g->data->UnderlyingData() : PCalcGraphData())
                u->RestorePrescaledUnMatchData(true);
        }
        undoGraph = current;
        // The geometry window has its own style and zoom, so both are taken from the restored
        // graph's view; otherwise it would go on showing the ranges of the graph just taken out.
        if (g && geomWindow) {
            geomWindow->graphStyle = g->view.graphStyle;
            geomWindow->UpdateStyle();
            geomWindow->Zoom(s_region(g->view.xMin, g->view.yMin, g->view.xMax, g->view.yMax));
        }
    }
    ClearSelection();
    UpdateMenu();
    SetPointerStatus(QDString());
    if (QDDocument* d = GetDocument()) d->OnChangedData(this);
    UpdateDocumentFromWindow();
    FullRedraw();
}

void PicturePlotGraphModuleWindow::Undo() {
    // Kind 6 is the fade level's own step and leaves the graph alone. Any other kind without a
    // graph goes straight on to ActivateUndo.
    if (undoKind != 6 && GetCalcGraph()) {
        // The graph cursor goes first.
        CloseEvent(0, false, false);
        UndoGraphState();
    }
    if (undoKind == 6) UndoFadeLevel();
    ActivateUndo();
}

void PicturePlotGraphBase::ActivateUndo() {
    if (mainFrame && mainFrame->ActiveWindow() != this) mainFrame->ShowWindow(this, true);
    if (mainFrame) mainFrame->SetUndoWindow(this);
    QDUndoThing::ActivateUndo();
}

void PicturePlotGraphBase::PushActivateUndo() {
    KitMessage m(kUndoActivation, this, this);
    if (KitMessageQueue* q = MessageQueue()) q->Push(&m);
}

// ---- delete, clear, copy and paste -------------------------------------------------------

void PicturePlotGraphBase::OnDelete() {
    PPCalcGraph* g = GetCalcGraph();
    if (!g) return;
    // Saved before the deletion, so that the undo finds the curves still present.
    SaveStateForUndo(kUndoCurves);
    g->SetCurrentSelection(selection.Get());
    g->DeleteSelection();
    ClearSelection();
    UpdateDocumentFromWindow();
    ActivateUndo();
    FullRedraw();
}

void PicturePlotGraphModuleWindow::OnClear() {
    PPCalcGraph* g = GetCalcGraph();
    // With no live object the call ends here, which also keeps the saved undo step.
    if (!g || objects.count_live() == 0) return;
    g->RemoveRegressions();
    ClearSelection();
    // Saved after the removal: clearing the curves cannot be undone.
    SaveStateForUndo(kUndoCurves);
    UpdateDocumentFromWindow();
    FullRedraw();
}

void PicturePlotGraphBase::OnCopy() {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !mainFrame) return;
    // CopySelection works on the graph's own selection, so the window's is handed over first. A
    // null item leaves the frame's clipboard unchanged.
    g->SetCurrentSelection(selection.Get());
    if (QDClipboard* item = g->CopySelection()) mainFrame->SetClipboard(item);
}

void PicturePlotGraphBase::OnCut() {
    // The copy has to come first, since OnDelete clears the selection that OnCopy reads.
    OnCopy();
    OnDelete();
}

void PicturePlotGraphModuleWindow::OnPaste() {
    if (application && application->mode == 1) return;
    PPCalcGraph* g = GetCalcGraph();
    if (g && g->AcceptsPaste() && mainFrame && mainFrame->GetClipboard()) PasteClipboard(mainFrame->GetClipboard());
}

void PicturePlotGraphBase::PasteClipboard(QDClipboard* clipboard) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g) return;
    // The text is fetched before anything is saved, so a clipboard without a function does not
    // overwrite the undo step.
    const QDString function = PastedFunctionText(clipboard);
    if (function.ByteLength() == 0) return;
    SaveStateForUndo(kUndoCurves);
    g->AddFunction(new CGScaledFunction(function, GetGraphData()));
    FullRedraw();
    ActivateUndo();
}

// ---- drops -------------------------------------------------------------------------------

bool PicturePlotGraphBase::HaveDrop() {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !g->AcceptsPaste()) return false;
    // A throwaway object: this only answers whether a clipboard is on offer, and DoDrop asks the
    // source again for the one it pastes.
    QDDragAndDropObject probe;
    return AskDragSource(this, probe) && probe.clipboard != nullptr;
}

void PicturePlotGraphBase::DoDrop(QDPoint) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !g->AcceptsPaste()) return;
    QDDragAndDropObject slot;
    if (AskDragSource(this, slot) && slot.clipboard) PasteClipboard(slot.clipboard);
}
